/*
 * Reads the layout of WAV files and writes mono ones, as plain 16-bit PCM or as IMA ADPCM. Parsing
 * walks the RIFF chunks, checking each size against the bytes left before touching the body, and
 * yields only a description: samples are located and counted, not decoded. Both encoders work out
 * their sizes up front, because the headers that hold them are written before the data. The ADPCM
 * encoder follows the decoder's arithmetic step by step, so that its errors do not build up.
 */
#include "engine/audio/WavFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

namespace bopli {

namespace {

constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kImaAdpcm = 0x11;
constexpr int kExtensible = 0xFFFE;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kMinFmtSize = 16;
// IMA ADPCM's "fmt " chunk adds the size of its extension and the frames of a block.
constexpr std::size_t kImaAdpcmFmtSize = 20;
constexpr int kImaAdpcmBits = 4;
// A block begins with its first sample, whole, and the step index: 4 bytes a channel.
constexpr std::size_t kImaAdpcmBlockHeader = 4;

// Does no bounds check, so callers make sure 4 bytes remain. The top byte is widened to unsigned
// before its shift, which could otherwise reach the sign bit of an int. Bytes 44 AC 00 00 (hex)
// read as 44100.
std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool TagIs(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

// A view into `bytes`, not a copy, so it is valid only as long as they are.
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
    // A rate of 2^31 or more turns negative here and is refused by the check below.
    format.sampleRate = static_cast<int>(Read32(body, 4));
    format.blockAlign = Read16(body, 12);
    format.bitsPerSample = Read16(body, 14);
    if (format.encoding != kPcm && format.encoding != kFloat && format.encoding != kImaAdpcm &&
        format.encoding != kExtensible)
        return Result<WavFormat>::Failure(
            fmt::format("unsupported sample encoding {:#x}", format.encoding));
    // ParseWav divides by blockAlign and WavFormat::length by sampleRate, so neither may be zero.
    if (format.channels == 0 || format.sampleRate <= 0 || format.blockAlign == 0)
        return Result<WavFormat>::Failure("fmt chunk has no channels, rate or frame size");
    if (format.encoding == kImaAdpcm) {
        if (body.size() < kImaAdpcmFmtSize || format.bitsPerSample != kImaAdpcmBits)
            return Result<WavFormat>::Failure("IMA ADPCM without 4-bit samples and a block size");
        // Bytes 16 and 17, the size of the extension, are skipped. The other encodings keep the
        // default of 1 frame a block.
        format.framesPerBlock = Read16(body, 18);
        // The header's frame, then two frames a byte of each channel's share of the rest.
        const std::size_t header = kImaAdpcmBlockHeader * format.channels;
        // The first test also guards the unsigned subtraction in the last one, which would wrap
        // for a block smaller than its header. A mono block of 512 bytes holds at most 1 + 508 * 2
        // = 1017 frames.
        if (format.blockAlign <= static_cast<int>(header) || format.framesPerBlock < 1 ||
            static_cast<std::size_t>(format.framesPerBlock) >
                1 + (format.blockAlign - header) * 2 / format.channels)
            return Result<WavFormat>::Failure(
                fmt::format("IMA ADPCM blocks of {} bytes cannot hold {} frames", format.blockAlign,
                            format.framesPerBlock));
    }
    return format;
}

// The file's bytes, little-endian.
struct ByteWriter {
    std::vector<std::uint8_t> out;

    void Tag(std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }
    void U32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    void U16(std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
};

// IMA ADPCM's steps and how each code moves along them.
constexpr std::array<int, 89> kImaSteps = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 16> kImaIndexMoves = {-1, -1, -1, -1, 2, 4, 6, 8,
                                                -1, -1, -1, -1, 2, 4, 6, 8};

// The encoder's state: the sample a decoder has reached and its step index.
struct ImaState {
    // Both fields have to change exactly as a decoder's would, because later codes are relative to
    // them.
    int predicted = 0;
    int index = 0;

    // The 4-bit code that brings a decoder nearest to `sample`, stepping as it will.
    std::uint8_t Encode(int sample) {
        int step = kImaSteps[index];
        int difference = sample - predicted;
        std::uint8_t code = 0;
        // Bit 8 of the code is the sign; the other three bits describe the size of the difference.
        if (difference < 0) {
            code = 8;
            difference = -difference;
        }
        // Adds up the distance the decoder will move: an eighth of the step in any case, plus the
        // whole, half and quarter step for bits 4, 2 and 1. From predicted 0 and step 7, sample 10
        // sets bit 4 (3 left), then bit 2 (0 left), so the code is 6 and the move 7 + 3 = 10.
        int moved = step >> 3;
        for (std::uint8_t bit = 4; bit > 0; bit >>= 1, step >>= 1) {
            if (difference >= step) {
                code |= bit;
                difference -= step;
                moved += step;
            }
        }
        // Follows the distance the code stands for, not the sample itself, so the next difference
        // makes up for this one's error.
        predicted = std::clamp(predicted + (code & 8 ? -moved : moved), -32768, 32767);
        // Small codes shrink the next step by one place and large ones grow it by up to eight,
        // within the table: code 6 at index 0 leads to index 6, step 13.
        index = std::clamp(index + kImaIndexMoves[code], 0, static_cast<int>(kImaSteps.size()) - 1);
        return code;
    }
};

}  // namespace

Result<WavFormat> ParseWav(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kRiffHeader = 12;
    const bool riff = bytes.size() >= 4 && TagIs(bytes, 0, "RIFF");
    // A file that starts as RIFF but ends early is reported as truncated rather than as another
    // format. Past this check, the tag at byte 8 is within range.
    if (riff && bytes.size() < kRiffHeader)
        return Result<WavFormat>::Failure("truncated: the RIFF header is cut short");
    if (!riff || !TagIs(bytes, 8, "WAVE"))
        return Result<WavFormat>::Failure("not a WAV file (no RIFF/WAVE header)");

    std::optional<WavFormat> format;
    std::optional<std::size_t> dataOffset;
    std::size_t dataSize = 0;
    std::optional<std::size_t> factFrames;  // comes before the samples
    // Stops as soon as both needed chunks are known, so what follows them is neither read nor
    // checked.
    for (std::size_t at = kRiffHeader; at < bytes.size() && !(format && dataOffset);) {
        if (bytes.size() - at < kChunkHeader)
            return Result<WavFormat>::Failure("truncated: a chunk header is cut short");
        const std::string_view tag = TagAt(bytes, at);
        const std::size_t size = Read32(bytes, at + 4);
        const std::size_t body = at + kChunkHeader;
        // Compares with what remains instead of adding to the offset, so a huge size cannot
        // overflow the sum.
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
        } else if (tag == "fact" && size >= 4) {
            factFrames = Read32(bytes, body);
        }
        // A 5-byte body advances by 6. If the last chunk lacks its padding byte, the offset lands
        // past the end and the loop simply finishes.
        at = body + size + size % 2;  // chunks are padded to an even size
    }
    if (!format)
        return Result<WavFormat>::Failure("no fmt chunk");
    if (!dataOffset)
        return Result<WavFormat>::Failure("no data chunk");
    format->dataOffset = *dataOffset;
    format->dataSize = dataSize;
    // The frames of whole blocks; for IMA ADPCM at most those its "fact" chunk counts.
    format->frames = dataSize / format->blockAlign * format->framesPerBlock;
    // The smaller count wins, so a "fact" chunk cannot claim more frames than the data holds: two
    // blocks of 1017 frames with a count of 1500 give 1500, and with a count of 5000 give 2034.
    if (format->encoding == kImaAdpcm && factFrames)
        format->frames = std::min(format->frames, *factFrames);
    return *format;
}

Result<WavFormat> ReadWavFormat(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Result<WavFormat>::Failure(fmt::format("{}: cannot open", path.string()));
    // Read in blocks, the first of the file's size and one more byte to meet its end: a byte at
    // a time through the stream buffer costs more than the parse.
    constexpr std::size_t kBlock = 64 * 1024;
    // Set when the size cannot be had; reading then starts with an ordinary block instead of
    // failing.
    std::error_code unknown;
    const std::uintmax_t expected = std::filesystem::file_size(path, unknown);
    std::vector<std::uint8_t> bytes;
    // Asking for one byte too many makes the first read hit the end of the file and stop the loop.
    // A file that grew in the meantime is read on in 64 KiB blocks.
    for (std::size_t block = unknown ? kBlock : expected + 1; in; block = kBlock) {
        const std::size_t size = bytes.size();
        bytes.resize(size + block);
        in.read(reinterpret_cast<char*>(bytes.data() + size), static_cast<std::streamsize>(block));
        // Cuts off the part of the block that the read did not fill.
        bytes.resize(size + static_cast<std::size_t>(in.gcount()));
    }
    Result<WavFormat> format = ParseWav(bytes);
    if (!format.ok())
        return Result<WavFormat>::Failure(fmt::format("{}: {}", path.string(), format.error()));
    return format;
}

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int sampleRate) {
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    ByteWriter w;
    // 44 bytes of headers: 12 for RIFF/WAVE, 24 for the "fmt " chunk and 8 for the "data" header.
    w.out.reserve(44 + dataSize);
    w.Tag("RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
    w.U32(36 + dataSize);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(kMinFmtSize);
    w.U16(kPcm);
    w.U16(kChannels);
    w.U32(sampleRate);
    w.U32(sampleRate * kChannels * kBytesPerSample);
    w.U16(kChannels * kBytesPerSample);
    w.U16(8 * kBytesPerSample);
    w.Tag("data");
    w.U32(dataSize);
    for (std::int16_t s : samples)
        w.U16(static_cast<std::uint16_t>(s));
    return std::move(w.out);
}

std::vector<std::uint8_t> EncodeImaAdpcmWav(std::span<const std::int16_t> samples, int sampleRate) {
    constexpr int kChannels = 1;
    constexpr std::size_t kBlockBytes =
        kImaAdpcmBlockHeader + (kImaAdpcmBlockFrames - 1) / 2;  // 512
    // Rounds up to whole blocks: 1017 samples take one block and 1018 take two, while no samples
    // take none.
    const std::size_t blocks = (samples.size() + kImaAdpcmBlockFrames - 1) / kImaAdpcmBlockFrames;
    const auto dataSize = static_cast<std::uint32_t>(blocks * kBlockBytes);
    constexpr std::uint32_t kFactChunk = kChunkHeader + 4;
    ByteWriter w;
    w.out.reserve(12 + kChunkHeader + kImaAdpcmFmtSize + kFactChunk + kChunkHeader + dataSize);
    w.Tag("RIFF");
    w.U32(4 + kChunkHeader + kImaAdpcmFmtSize + kFactChunk + kChunkHeader + dataSize);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(kImaAdpcmFmtSize);
    w.U16(kImaAdpcm);
    w.U16(kChannels);
    w.U32(sampleRate);
    // Average bytes per second, rounded down: 44100 Hz gives 44100 * 512 / 1017 = 22201.
    w.U32(static_cast<std::uint32_t>(sampleRate * kBlockBytes / kImaAdpcmBlockFrames));
    w.U16(kBlockBytes);
    w.U16(kImaAdpcmBits);
    w.U16(2);  // the extension: the frames of a block
    w.U16(kImaAdpcmBlockFrames);
    w.Tag("fact");
    w.U32(4);
    w.U32(static_cast<std::uint32_t>(samples.size()));
    w.Tag("data");
    w.U32(dataSize);
    // Repeats the last sample past the end to fill the final block. Without samples there are no
    // blocks, so back() is not reached on an empty span.
    const auto at = [&](std::size_t i) { return i < samples.size() ? samples[i] : samples.back(); };
    // Lives across blocks so that the step index carries over; only the predicted sample starts
    // afresh in each.
    ImaState state;
    for (std::size_t block = 0; block < blocks; ++block) {
        const std::size_t first = block * kImaAdpcmBlockFrames;
        state.predicted = at(first);
        w.U16(static_cast<std::uint16_t>(at(first)));
        w.out.push_back(static_cast<std::uint8_t>(state.index));
        // The fourth byte of the block header is reserved and stays zero.
        w.out.push_back(0);
        // The 1016 frames after the first pair up evenly, two to a byte with the earlier one in
        // the low half: codes 6 and 3 make 0x36. The low code has to be computed first, as each
        // Encode moves the state on.
        for (std::size_t i = first + 1; i < first + kImaAdpcmBlockFrames; i += 2) {
            const std::uint8_t low = state.Encode(at(i));
            const std::uint8_t high = state.Encode(at(i + 1));
            w.out.push_back(static_cast<std::uint8_t>(low | high << 4));
        }
    }
    return std::move(w.out);
}

}  // namespace bopli
