/*
 * Checks the reading and writing of WAV files, mostly on files built in memory byte by byte. Small
 * helpers write numbers and tags, wrap them in chunks and join the chunks into a RIFF file, so a
 * test can reorder, cut or spoil any part. Tables of such files go through ParseWav, which must
 * return either the expected format or the exact error text. The IMA ADPCM encoder is measured
 * against SDL's own decoder, and the reader for files on disk is tried on a good, a wrong and a
 * missing file.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tests/engine/audio/AudioTestFiles.h"

namespace bopli {
namespace {

using Bytes = std::vector<std::uint8_t>;

// RIFF numbers are little-endian whatever the machine: 0x12345678 is written as 78 56 34 12.
void Put32(Bytes& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Put16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Writes the characters without a terminating zero. RIFF tags are four bytes long, so shorter ones
// need their space, as in "fmt ".
void PutTag(Bytes& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// A chunk with its header and the pad byte an odd size needs.
Bytes Chunk(std::string_view tag, const Bytes& body) {
    Bytes out;
    PutTag(out, tag);
    // The size counts the body without the header or the pad byte. A body of 5 bytes says 5 but
    // takes 8 + 5 + 1 = 14 bytes in the file.
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2)
        out.push_back(0);
    return out;
}

// The 16 bytes of a plain format chunk, with the byte rate and frame size derived from the rest: 2
// channels of 16 bits at 22050 Hz give 88200 bytes a second and 4 bytes a frame. The arguments are
// not checked, so tests can also build invalid formats.
Bytes Fmt(int encoding, int channels, int rate, int bits) {
    Bytes out;
    Put16(out, static_cast<std::uint16_t>(encoding));
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(bits));
    return out;
}

// The size in the header leaves out its own first 8 bytes but includes "WAVE". An empty list gives
// a bare header of 12 bytes.
Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    PutTag(body, "WAVE");
    for (const Bytes& chunk : chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    Bytes out;
    PutTag(out, "RIFF");
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The "fmt " chunk of IMA ADPCM in blocks of `bytes`, without the extension that gives the
// frames of a block.
Bytes ImaAdpcmFmt(int bytes) {
    Bytes fmt = Fmt(0x11, 1, 22050, 4);
    // Bytes 12 and 13 are the frame size, which for ADPCM is the size of a block. Fmt computes 4 /
    // 8 = 0 there, so it is overwritten, low byte first: 512 becomes 0, 2.
    fmt[12] = static_cast<std::uint8_t>(bytes);
    fmt[13] = static_cast<std::uint8_t>(bytes >> 8);
    return fmt;
}

// An IMA ADPCM file in blocks of `bytes` said to hold `frames` frames.
Bytes ImaAdpcmWithBlocks(int bytes, int frames) {
    Bytes fmt = ImaAdpcmFmt(bytes);
    // The size of the extension in bytes, followed by the extension itself, the frames of one
    // block.
    Put16(fmt, 2);
    Put16(fmt, static_cast<std::uint16_t>(frames));
    return Riff({Chunk("fmt ", fmt), Chunk("data", Bytes(16, 0))});
}

TEST(WavFileTest, ReadsTheFormatAndFindsTheSamplesPastOtherChunks) {
    const Bytes list = Chunk("LIST", Bytes(5, 'x'));  // odd size: padded
    const Bytes stereo = Chunk("fmt ", Fmt(1, 2, 22050, 16));
    // 22050 * 4 / 2 = 44100 bytes, which at 4 bytes a frame are 11025 frames.
    const Bytes samples = Chunk("data", Bytes(22050 * 4 / 2, 0));  // half a second
    struct Case {
        const char* name;
        Bytes file;
        int channels, sampleRate, bitsPerSample;
        std::size_t dataOffset, frames;
    };
    // Offsets count from the start of the file to the first sample. With the LIST chunk first that
    // is 12 for the RIFF header, 14 for the padded list, 24 for the format and 8 for the data
    // header, 58 in all. With the data before the format, the frames can be counted only once both
    // chunks are known.
    const Case cases[] = {
        {"encoded mono", EncodeWav(std::vector<std::int16_t>(441, 7), 44100), 1, 44100, 16, 44,
         441},
        {"list chunk first", Riff({list, stereo, samples}), 2, 22050, 16, 12 + 14 + 24 + 8, 11025},
        {"data before fmt", Riff({samples, stereo}), 2, 22050, 16, 12 + 8, 11025},
        {"float samples", Riff({Chunk("fmt ", Fmt(3, 1, 48000, 32)), Chunk("data", Bytes(96, 0))}),
         1, 48000, 32, 12 + 24 + 8, 24},
        // Three blocks, the last padded: the fact chunk counts the frames.
        {"IMA ADPCM", EncodeImaAdpcmWav(std::vector<std::int16_t>(2500, 7), 22050), 1, 22050, 4,
         12 + 28 + 12 + 8, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<WavFormat> format = ParseWav(c.file);
        ASSERT_TRUE(format.ok()) << format.error();
        EXPECT_EQ(format.value().channels, c.channels);
        EXPECT_EQ(format.value().sampleRate, c.sampleRate);
        EXPECT_EQ(format.value().bitsPerSample, c.bitsPerSample);
        EXPECT_EQ(format.value().dataOffset, c.dataOffset);
        EXPECT_EQ(format.value().frameCount(), c.frames);
        EXPECT_FLOAT_EQ(format.value().length(), static_cast<float>(c.frames) / c.sampleRate);
    }
}

TEST(WavFileTest, RefusesWhatIsNotAWholePcmWavFile) {
    // 0.1 s at 44.1 kHz is 4410 samples or 8820 bytes, the number in the error for the cut file;
    // without its last 100 bytes, 8720 remain.
    const Bytes good = test::ToneWav(0.1f);
    const Bytes fmt = Chunk("fmt ", Fmt(1, 1, 44100, 16));
    const Bytes shortFmt = Chunk("fmt ", Bytes(12, 1));
    Bytes avi = Riff({});
    // Bytes 8 to 11 hold the form type, so this is a valid RIFF header of another kind of file.
    std::copy_n("AVI ", 4, avi.begin() + 8);
    struct Case {
        const char* name;
        Bytes file;
        const char* error;
    };
    // The cuts fall at chosen places: 10 bytes end inside the 12-byte RIFF header, and 16 bytes
    // end halfway through the first chunk header. In the last case a mono block of 8 bytes has a
    // 4-byte header holding one sample, then 8 samples of 4 bits: 9 frames at most, not 10.
    const Case cases[] = {
        {"empty", {}, "not a WAV file (no RIFF/WAVE header)"},
        {"another format", Bytes{'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0},
         "not a WAV file (no RIFF/WAVE header)"},
        {"another RIFF form", avi, "not a WAV file (no RIFF/WAVE header)"},
        {"cut in the RIFF header", Bytes(good.begin(), good.begin() + 10),
         "truncated: the RIFF header is cut short"},
        {"cut in a chunk header", Bytes(good.begin(), good.begin() + 16),
         "truncated: a chunk header is cut short"},
        {"cut in the samples", Bytes(good.begin(), good.end() - 100),
         "truncated: the 'data' chunk needs 8820 bytes, 8720 remain"},
        {"no samples", Riff({fmt}), "no data chunk"},
        {"no format", Riff({Chunk("data", Bytes(8, 0))}), "no fmt chunk"},
        {"short format", Riff({shortFmt, Chunk("data", Bytes(8, 0))}),
         "fmt chunk of 12 bytes is too short"},
        {"compressed", Riff({Chunk("fmt ", Fmt(2, 1, 44100, 4)), Chunk("data", Bytes(8, 0))}),
         "unsupported sample encoding 0x2"},
        {"no channels", Riff({Chunk("fmt ", Fmt(1, 0, 44100, 16)), Chunk("data", Bytes(8, 0))}),
         "fmt chunk has no channels, rate or frame size"},
        {"IMA ADPCM without its block size",
         Riff({Chunk("fmt ", ImaAdpcmFmt(512)), Chunk("data", Bytes(8, 0))}),
         "IMA ADPCM without 4-bit samples and a block size"},
        {"IMA ADPCM blocks too small", ImaAdpcmWithBlocks(8, 10),
         "IMA ADPCM blocks of 8 bytes cannot hold 10 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<WavFormat> format = ParseWav(c.file);
        ASSERT_FALSE(format.ok());
        EXPECT_EQ(format.error(), c.error);
    }
}

// SDL, which decodes the clips as they load, reads back the same sound: as many frames (with
// the hint the mixer gives it), each near the one encoded.
TEST(WavFileTest, ImaAdpcmIsTheSameSoundAtAQuarterOfTheSize) {
    constexpr int kRate = 22050;
    std::vector<std::int16_t> samples(28000);  // not whole blocks
    double phase = 0, power = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The phase is summed step by step, so the pitch at time t is really 200 + 3000 t. The
        // 28000 samples last 1.27 s, ending near 4010 Hz.
        phase += 2 * 3.14159265 * (200 + 3000 * t) / kRate;  // a sweep up to 4 kHz
        samples[i] = static_cast<std::int16_t>(20000 * std::sin(phase));
        // Summed as double: one square can reach 400 million, and a few of them would overflow an
        // int.
        power += double(samples[i]) * samples[i];
    }
    const Bytes wav = EncodeImaAdpcmWav(samples, kRate);
    // Samples shrink from 16 bits to 4, but block headers and padding take some space, so the
    // limit is a factor of 3.8 instead of 4: below 14737 bytes for these 56000.
    EXPECT_LT(wav.size(), samples.size() * 2 / 3.8);

    // Has to be set before loading. It makes SDL cut the decoded sound to the count in the fact
    // chunk, which drops the padding of the last block.
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    SDL_AudioSpec spec{};
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec,
                             &decoded, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, kRate);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16SYS);
    // The length is in bytes, two for each sample. An assertion, because the loop below reads as
    // many decoded samples as were encoded.
    ASSERT_EQ(length / 2, samples.size());
    const auto* back = reinterpret_cast<const std::int16_t*>(decoded);
    double noise = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        noise += double(back[i] - samples[i]) * (back[i] - samples[i]);
    SDL_FreeWAV(decoded);
    // The ratio of the root mean squares of error and sound; 0.08 is about -22 dB.
    EXPECT_LT(std::sqrt(noise / power), 0.08);  // over 20 dB below the sound
}

TEST(WavFileTest, ReadingAFileNamesItInFailures) {
    test::ScratchFolder folder;
    const auto wav = folder.path() / "tone.wav";
    test::WriteBytes(wav, test::ToneWav(2.0f));  // longer than a block of the reader's
    const Result<WavFormat> format = ReadWavFormat(wav);
    ASSERT_TRUE(format.ok()) << format.error();
    EXPECT_FLOAT_EQ(format.value().length(), 2.0f);

    const auto text = folder.path() / "notes.txt";
    // Two bytes are too few for any header; the error must still start with the path of the file.
    test::WriteBytes(text, {'h', 'i'});
    EXPECT_EQ(ReadWavFormat(text).error(),
              text.string() + ": not a WAV file (no RIFF/WAVE header)");
    EXPECT_EQ(ReadWavFormat(folder.path() / "missing.wav").error(),
              (folder.path() / "missing.wav").string() + ": cannot open");
}

}  // namespace
}  // namespace bopli
