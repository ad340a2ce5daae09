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

// How the samples are stored: 16-bit PCM, or 4-bit IMA ADPCM at a quarter of the size.
enum class ClipEncoding { Pcm16, ImaAdpcm };

// Renders every clip of the table into `dir` (created if needed) as NAME.wav, at `rate`
// samples a second: kSampleRate or a whole fraction of it. The lower rates and ADPCM make a
// smaller download, for the browser.
Result<WrittenClips> WriteAllClips(const std::filesystem::path& dir, int rate = kSampleRate,
                                   ClipEncoding encoding = ClipEncoding::Pcm16);

}  // namespace bopli::synth
