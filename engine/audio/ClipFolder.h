#pragma once

#include <filesystem>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Result.h"

namespace bopli {

// Adds every .wav file of `dir` to the library as the backend loads it, named after the file
// without its extension. A file that does not load is skipped with a warning. Returns how
// many clips were added; fails when the folder cannot be listed.
Result<int> LoadClipFolder(AudioClipLibrary& library, const std::filesystem::path& dir,
                           const AudioBackend& backend);

}  // namespace bopli
