#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Result.h"
#include "tools/synth/Signal.h"

namespace bopli::synth {

// 16-bit PCM, rounded; anything beyond -1..1 is clamped.
std::vector<std::int16_t> ToPcm16(const Samples& samples);

struct WrittenClips {
    int count = 0;
    double seconds = 0;  // of audio
};

// Renders every clip of the table into `dir` (created if needed) as NAME.wav, at `rate`
// samples a second: kSampleRate or a whole fraction of it (a smaller download, for the
// browser).
Result<WrittenClips> WriteAllClips(const std::filesystem::path& dir, int rate = kSampleRate);

}  // namespace bopli::synth
