#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace bopli {

bool SavePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        Log::Error("SavePng: empty or short image for '{}'", path);
        return false;
    }
    // SDL only reads the pixels here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("SavePng: {}", SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        Log::Error("SavePng: cannot write '{}': {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace bopli
