#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/Result.h"

namespace bopli {

// What the header of a RIFF/WAVE file says about its samples.
struct WavFormat {
    int encoding = 0;  // 1: integer PCM, 3: float, 0xFFFE: extensible
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;          // bytes per frame (one sample of every channel)
    std::size_t dataOffset = 0;  // of the first sample in the file
    std::size_t dataSize = 0;    // bytes of samples

    std::size_t frameCount() const { return dataSize / blockAlign; }
    float length() const { return static_cast<float>(frameCount()) / sampleRate; }
};

// Reads the "fmt " and "data" chunks of a whole WAV file, skipping others. Fails on a file
// that is not RIFF/WAVE, is cut short, or holds compressed samples.
Result<WavFormat> ParseWav(std::span<const std::uint8_t> bytes);
// The same for a file on disk; failures name the file.
Result<WavFormat> ReadWavFormat(const std::filesystem::path& path);

// A 16-bit integer PCM mono WAV file.
std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int sampleRate);

}  // namespace bopli
