/*
 * Simulates playback by recording each voice's start time and comparing it with Time::time().
 * Status reports a voice as playing for as long as it is in the map; Update removes the finished
 * ones, so it must run before Status for an end to be seen.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace bopli {

namespace {
// Accumulated float frame times land a hair either side of a clip's end.
constexpr float kTimeTolerance = 1e-4f;
}  // namespace

void NullAudioBackend::Start(AudioVoice voice, const AudioClip& clip, bool loop, float) {
    m_voices[voice] = {Time::time(), clip.length, loop};
}

float NullAudioBackend::Elapsed(const Voice& voice) const {
    return Time::time() - voice.startTime;
}

VoiceStatus NullAudioBackend::Status(AudioVoice voice) const {
    auto it = m_voices.find(voice);
    if (it == m_voices.end())
        return {};
    const Voice& v = it->second;
    const float elapsed = Elapsed(v);
    // A zero-length loop skips fmod, which would give NaN.
    return {true, v.loop && v.length > 0 ? std::fmod(elapsed, v.length) : elapsed};
}

void NullAudioBackend::Update(Vector3) {
    std::erase_if(m_voices, [this](const auto& entry) {
        const Voice& v = entry.second;
        return !v.loop && Elapsed(v) >= v.length - kTimeTolerance;
    });
}

}  // namespace bopli
