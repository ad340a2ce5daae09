// Fuzz target for the WAV header parser: the samples it finds lie inside the file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/WavFile.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Seeds.h"

using namespace std::string_view_literals;

std::vector<bopli::fuzz::Seed> bopli::fuzz::Seeds() {
    const std::vector<int16_t> samples = {0, 1200, -3000, 32767, -32768, 5};
    std::vector<uint8_t> withList = bopli::EncodeWav(samples, 22050);
    // An odd-sized chunk before "fmt ", padded to an even size, that readers must skip.
    constexpr std::string_view kList = "LIST\3\0\0\0abc\0"sv;
    withList.insert(withList.begin() + 12, kList.begin(), kList.end());
    return {{"empty.wav", bopli::EncodeWav({}, 44100)},
            {"tone.wav", bopli::EncodeWav(samples, 8000)},
            {"list.wav", withList},
            {"ima-adpcm.wav", bopli::EncodeImaAdpcmWav(samples, 22050)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto format = bopli::ParseWav(std::span(data, size));
    if (!format.ok())
        return 0;
    const bopli::WavFormat& wav = format.value();
    bopli::fuzz::Check(wav.dataOffset <= size && wav.dataSize <= size - wav.dataOffset,
                       "the samples lie inside the file");
    bopli::fuzz::Check(wav.length() >= 0, "a clip has a length");
    return 0;
}
