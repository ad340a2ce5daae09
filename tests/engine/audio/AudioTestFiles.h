#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tests/support/TestData.h"

namespace bopli::test {

// A 16-bit mono WAV of a quiet 440 Hz tone lasting `seconds` at 44.1 kHz.
inline std::vector<std::uint8_t> ToneWav(float seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(seconds * 44100)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / 44100));
    return EncodeWav(samples, 44100);
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder under the test temp dir, removed with the object.
class ScratchFolder {
public:
    ScratchFolder() { m_path = test::FreshTempFolder("audio"); }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace bopli::test
