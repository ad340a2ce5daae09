#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace bopli {

// Plays clips on the audio device through SDL_mixer: 44.1 kHz stereo, one mixer channel per
// voice. Clips are decoded whole into mixer chunks; a voice keeps its chunk alive while it
// plays, and clips may outlive the backend. Voice time is wall-clock time since Start. Only
// one may be open at a time.
class MixerAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 64;  // voices that can play at once

    // Opens the device; null, with the reason in `whyNot`, when there is none.
    static std::unique_ptr<MixerAudioBackend> TryOpen(std::string* whyNot = nullptr);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Decodes the file into a chunk held by the clip's samples.
    Result<AudioClip> LoadClip(const std::filesystem::path& path) const override;
    // A clip without a chunk or with every channel busy does not play (and says so).
    void Start(AudioVoice voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;
    VoiceStatus Status(AudioVoice voice) const override;
    void Update(Vector3 listenerPosition) override;

private:
    struct Voice {
        int channel;
        std::uint64_t startTicks;  // milliseconds
        float length;
        bool loop;
        std::shared_ptr<void> chunk;
    };

    MixerAudioBackend(int frequency, int outputChannels, int bytesPerSample);
    void ReleaseFinished();
    int FreeChannel() const;
    void Release(std::map<AudioVoice, Voice>::iterator voice);

    int m_frequency;
    int m_bytesPerFrame;
    std::map<AudioVoice, Voice> m_voices;
    std::vector<AudioVoice> m_channelVoices;  // which voice holds each channel; 0 for none
};

}  // namespace bopli
