#pragma once

#include <map>

#include "engine/audio/AudioBackend.h"

namespace bopli {

// Plays nothing, on the game clock: a voice plays for its clip's length of scaled game time
// from Start, then stops; a looping voice never stops.
class NullAudioBackend : public AudioBackend {
public:
    void Start(AudioVoice voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(AudioVoice voice) override { m_voices.erase(voice); }
    void SetVolume(AudioVoice, float) override {}
    VoiceStatus Status(AudioVoice voice) const override;
    void Update(Vector3 listenerPosition) override;

private:
    struct Voice {
        float startTime;
        float length;
        bool loop;
    };
    float Elapsed(const Voice& voice) const;

    std::map<AudioVoice, Voice> m_voices;
};

}  // namespace bopli
