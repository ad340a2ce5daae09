/*
 * Parses and writes WAV data in memory, with a file reader on top. ParseWav walks the chunks after
 * the 12-byte RIFF header, hands the fmt body to ParseFmt and notes where the data lies without
 * reading samples. The Read and Tag helpers do not check bounds, so their callers must check the
 * size first.
 */
#include "engine/audio/WavFile.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace bopli {

namespace {

constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kExtensible = 0xFFFE;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kMinFmtSize = 16;

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Little-endian: the bytes 44 AC 00 00 are 44100. The top byte is cast first because shifting
    // it as an int could reach the sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool TagIs(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

// The view points into bytes and is valid only as long as they are.
std::string_view TagAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return {reinterpret_cast<const char*>(bytes.data() + at), 4};
}

// Fills the format fields from a "fmt " chunk body.
Result<WavFormat> ParseFmt(std::span<const std::uint8_t> body) {
    if (body.size() < kMinFmtSize)
        return Result<WavFormat>::Failure(
            fmt::format("fmt chunk of {} bytes is too short", body.size()));
    WavFormat format;
    format.encoding = Read16(body, 0);
    format.channels = Read16(body, 2);
    format.sampleRate = static_cast<int>(Read32(body, 4));
    format.blockAlign = Read16(body, 12);
    format.bitsPerSample = Read16(body, 14);
    if (format.encoding != kPcm && format.encoding != kFloat && format.encoding != kExtensible)
        return Result<WavFormat>::Failure(
            fmt::format("unsupported sample encoding {:#x}", format.encoding));
    // The rate and frame size are divisors in length and frameCount, so zero is refused. A rate
    // above the int range turns negative in the cast and is refused too.
    if (format.channels == 0 || format.sampleRate <= 0 || format.blockAlign == 0)
        return Result<WavFormat>::Failure("fmt chunk has no channels, rate or frame size");
    return format;
}

}  // namespace

Result<WavFormat> ParseWav(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kRiffHeader = 12;
    const bool riff = bytes.size() >= 4 && TagIs(bytes, 0, "RIFF");
    if (riff && bytes.size() < kRiffHeader)
        return Result<WavFormat>::Failure("truncated: the RIFF header is cut short");
    // If riff is true here there are at least 12 bytes, so reading the tag at 8 is in range.
    if (!riff || !TagIs(bytes, 8, "WAVE"))
        return Result<WavFormat>::Failure("not a WAV file (no RIFF/WAVE header)");

    std::optional<WavFormat> format;
    std::optional<std::size_t> dataOffset;
    std::size_t dataSize = 0;
    // Stops once both chunks are found, in either order, so whatever follows them is not checked.
    for (std::size_t at = kRiffHeader; at < bytes.size() && !(format && dataOffset);) {
        if (bytes.size() - at < kChunkHeader)
            return Result<WavFormat>::Failure("truncated: a chunk header is cut short");
        const std::string_view tag = TagAt(bytes, at);
        const std::size_t size = Read32(bytes, at + 4);
        const std::size_t body = at + kChunkHeader;
        // Compared by subtraction, which cannot wrap because the header check above keeps body
        // within the buffer.
        if (size > bytes.size() - body)
            return Result<WavFormat>::Failure(
                fmt::format("truncated: the '{}' chunk needs {} bytes, {} remain", tag, size,
                            bytes.size() - body));
        if (tag == "fmt ") {
            Result<WavFormat> parsed = ParseFmt(bytes.subspan(body, size));
            if (!parsed.ok())
                return parsed;
            format = parsed.value();
        } else if (tag == "data") {
            dataOffset = body;
            dataSize = size;
        }
        // For a fmt chunk at 12 with size 16, body is 20 and the next chunk is at 36; a size of 5
        // skips 6 bytes. A missing last pad byte just ends the loop.
        at = body + size + size % 2;  // chunks are padded to an even size
    }
    if (!format)
        return Result<WavFormat>::Failure("no fmt chunk");
    if (!dataOffset)
        return Result<WavFormat>::Failure("no data chunk");
    format->dataOffset = *dataOffset;
    format->dataSize = dataSize;
    return *format;
}

Result<WavFormat> ReadWavFormat(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Result<WavFormat>::Failure(fmt::format("{}: cannot open", path.string()));
    // Stream buffer iterators take every byte as it is, with no whitespace skipped.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    Result<WavFormat> format = ParseWav(bytes);
    if (!format.ok())
        return Result<WavFormat>::Failure(fmt::format("{}: {}", path.string(), format.error()));
    return format;
}

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int sampleRate) {
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    // Two bytes per sample keep this even, so the data chunk needs no pad byte.
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    auto tag = [&](std::string_view text) { out.insert(out.end(), text.begin(), text.end()); };
    auto u32 = [&](std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    tag("RIFF");
    // Counts what follows this field: 36 more header bytes and the samples. Two samples make 4
    // data bytes, so 40 here and 48 for the whole file.
    u32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    u32(kMinFmtSize);
    u16(kPcm);
    u16(kChannels);
    u32(sampleRate);
    u32(sampleRate * kChannels * kBytesPerSample);
    u16(kChannels * kBytesPerSample);
    u16(8 * kBytesPerSample);
    tag("data");
    u32(dataSize);
    for (std::int16_t s : samples)
        u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace bopli
