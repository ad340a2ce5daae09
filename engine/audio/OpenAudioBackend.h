#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace bopli {

// The mixer on the audio device when one opens; otherwise the null backend, after one log
// line saying sound is off.
std::unique_ptr<AudioBackend> OpenAudioBackend();

}  // namespace bopli
