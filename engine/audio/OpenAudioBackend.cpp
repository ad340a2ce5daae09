/*
 * Tries the mixer first and falls back to the null backend, so callers can use the result without
 * a null check.
 */
#include "engine/audio/OpenAudioBackend.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace bopli {

std::unique_ptr<AudioBackend> OpenAudioBackend() {
    std::string whyNot;
    if (auto mixer = MixerAudioBackend::TryOpen(&whyNot))
        return mixer;
    Log::Warning("audio: no audio device ({}); sound is off", whyNot);
    return std::make_unique<NullAudioBackend>();
}

}  // namespace bopli
