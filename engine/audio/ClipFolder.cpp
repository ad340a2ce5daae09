/*
 * Lists the folder first and then loads the files in sorted order, so a listing error adds nothing
 * to the library.
 */
#include "engine/audio/ClipFolder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace bopli {

Result<int> LoadClipFolder(AudioClipLibrary& library, const std::filesystem::path& dir,
                           const AudioBackend& backend) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // The error_code overloads report failures through error instead of throwing.
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;  // an entry that vanished is not a clip
        // The match is exact and case-sensitive: kick.WAV is passed over, and subfolders are not
        // entered.
        if (it->path().extension() == ".wav" && it->is_regular_file(ignored))
            files.push_back(it->path());
    }
    if (error)
        return Result<int>::Failure(
            fmt::format("cannot list the clips in {}: {}", dir.string(), error.message()));
    // Directory order is unspecified; sorting makes the order of loads and warnings repeatable.
    std::sort(files.begin(), files.end());
    int added = 0;
    for (const auto& file : files) {
        Result<AudioClip> clip = backend.LoadClip(file);
        if (!clip.ok()) {
            Log::Warning("audio: skipping a clip: {}", clip.error());
            continue;
        }
        library.Add(std::move(clip).value());
        ++added;
    }
    return added;
}

}  // namespace bopli
