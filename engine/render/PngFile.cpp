/*
 * Encodes the image in memory before opening the file, so a failed encoding leaves an existing
 * file untouched.
 */
#include "engine/render/PngFile.h"

#include <fstream>

#include "engine/assets/Png.h"
#include "engine/core/Log.h"

namespace bopli {

bool SavePng(const Image& image, const std::string& path) {
    const Result<std::vector<uint8_t>> png = EncodePng(image);
    if (!png.ok()) {
        Log::Error("SavePng: '{}': {}", path, png.error());
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.value().data()),
              static_cast<std::streamsize>(png.value().size()));
    // A failed open ends here too, since writing to an unopened stream sets its failure state.
    if (!out) {
        Log::Error("SavePng: cannot write '{}'", path);
        return false;
    }
    return true;
}

}  // namespace bopli
