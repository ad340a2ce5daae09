#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace bopli {

// A playing sound, as the audio system names it to its backend. 0 is no voice.
using AudioVoice = std::uint32_t;

struct VoiceStatus {
    bool playing = false;
    float time = 0;  // seconds into the clip
};

// Plays clips. The audio system computes each voice's volume (roll-off included) and tells
// the backend once per frame where the listener is.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A WAV file as a clip this backend can play, named after the file without its extension.
    // By default only the length is read, from the header: enough for a backend that plays
    // nothing.
    virtual Result<AudioClip> LoadClip(const std::filesystem::path& path) const;
    virtual void Start(AudioVoice voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    // A voice the backend does not know (stopped, finished) is not playing.
    virtual VoiceStatus Status(AudioVoice voice) const = 0;
    // Once per frame, after the volumes are set.
    virtual void Update(Vector3 listenerPosition) = 0;
};

}  // namespace bopli
