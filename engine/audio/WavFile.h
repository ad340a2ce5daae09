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
    int encoding = 0;  // 1: integer PCM, 3: float, 0x11: IMA ADPCM, 0xFFFE: extensible
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    // Bytes per frame (one sample of every channel); for IMA ADPCM, bytes per block of
    // framesPerBlock frames.
    int blockAlign = 0;
    int framesPerBlock = 1;
    std::size_t dataOffset = 0;  // of the first sample in the file
    std::size_t dataSize = 0;    // bytes of samples
    // Frames of sound: for IMA ADPCM those of its "fact" chunk, which leaves out what pads
    // the last block.
    std::size_t frames = 0;

    std::size_t frameCount() const { return frames; }
    float length() const { return static_cast<float>(frameCount()) / sampleRate; }
};

// Reads the "fmt ", "fact" and "data" chunks of a whole WAV file, skipping others. Fails on a
// file that is not RIFF/WAVE, is cut short, or holds compressed samples other than 4-bit IMA
// ADPCM.
Result<WavFormat> ParseWav(std::span<const std::uint8_t> bytes);
// The same for a file on disk; failures name the file.
Result<WavFormat> ReadWavFormat(const std::filesystem::path& path);

// A 16-bit integer PCM mono WAV file.
std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int sampleRate);
// The same sound as a 4-bit IMA ADPCM mono WAV file, a quarter of the size: blocks of
// kImaAdpcmBlockFrames frames, each starting from an exact sample, the last one padded with
// the sound's last sample; its "fact" chunk holds the exact frame count. SDL decodes it when
// loading, to that count with SDL_HINT_WAVE_FACT_CHUNK "truncate".
inline constexpr int kImaAdpcmBlockFrames = 1017;  // 512-byte blocks
std::vector<std::uint8_t> EncodeImaAdpcmWav(std::span<const std::int16_t> samples, int sampleRate);

}  // namespace bopli
