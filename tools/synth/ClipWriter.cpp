/*
 * Turns the clip table into WAV files: each clip is rendered at the full rate, decimated, rounded
 * to 16 bits, encoded and written. The first failure ends the run and leaves earlier files in
 * place.
 */
#include "tools/synth/ClipWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/WavFile.h"
#include "tools/synth/ClipTable.h"
#include "tools/synth/Resample.h"

namespace bopli::synth {

std::vector<std::int16_t> ToPcm16(const Samples& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    // Clamping first keeps the cast in range: 1.0 gives 32767, -1.0 gives -32767 and 0.5 rounds to
    // 16384.
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
    return pcm;
}

Result<WrittenClips> WriteAllClips(const std::filesystem::path& dir, int rate) {
    // Zero is ruled out before the remainder, which would otherwise divide by it.
    if (rate <= 0 || kSampleRate % rate != 0)
        return Result<WrittenClips>::Failure(
            fmt::format("a rate of {} Hz does not divide {} Hz", rate, kSampleRate));
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        return Result<WrittenClips>::Failure(
            fmt::format("cannot create {}: {}", dir.string(), error.message()));
    WrittenClips written;
    for (const ClipDefinition& clip : AllClips()) {
        // At 22050 Hz the factor is 2.
        const Samples samples =
            Decimate(RenderClip(clip), kSampleRate / rate, clip.loop ? Edges::Loop : Edges::Cut);
        const std::vector<std::uint8_t> wav = EncodeWav(ToPcm16(samples), rate);
        const std::filesystem::path path = dir / (std::string(clip.name) + ".wav");
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(wav.data()),
                  static_cast<std::streamsize>(wav.size()));
        // Closing flushes the buffer, so the check below also sees a failure of the last bytes.
        out.close();
        if (!out)
            return Result<WrittenClips>::Failure(fmt::format("cannot write {}", path.string()));
        ++written.count;
        written.seconds += static_cast<double>(samples.size()) / rate;
    }
    return written;
}

}  // namespace bopli::synth
