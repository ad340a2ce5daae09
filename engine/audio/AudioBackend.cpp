/*
 * Gives the default clip loading, which takes only the length from the WAV header and leaves
 * samples null; a header failure is passed on.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/WavFile.h"

namespace bopli {

Result<AudioClip> AudioBackend::LoadClip(const std::filesystem::path& path) const {
    Result<WavFormat> format = ReadWavFormat(path);
    if (!format.ok())
        return Result<AudioClip>::Failure(format.error());
    return AudioClip{path.stem().string(), format.value().length(), nullptr};
}

}  // namespace bopli
