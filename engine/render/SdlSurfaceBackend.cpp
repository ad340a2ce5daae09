/*
 * Render has the rasterizer copy a frame into the pixels of the window's surface, and Present
 * pushes that surface to the window. The surface is fetched anew in each call instead of being
 * kept, since a resize replaces it. m_drawn carries the outcome from Render to Present, so Present
 * does nothing until a Render has succeeded.
 */
#include "engine/render/SdlSurfaceBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace bopli {

namespace {

// The surface when its pixels are 32-bit with the colour channels in bytes 0 to 2, else null.
// A resized window makes a new one.
SDL_Surface* SurfaceOf(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Bmask == 0)
        return nullptr;
    const uint32_t b = surface->format->Bmask, r = surface->format->Rmask;
    const bool redLow = r == 0xFFu && b == 0xFF0000u, blueLow = b == 0xFFu && r == 0xFF0000u;
    return redLow || blueLow ? surface : nullptr;
}

}  // namespace

bool SdlSurfaceBackend::Supports(SDL_Window* window) {
    return SurfaceOf(window) != nullptr;
}

Vector2 SdlSurfaceBackend::outputSize() const {
    const SDL_Surface* surface = SurfaceOf(m_window);
    if (!surface)
        return {0, 0};
    return {static_cast<float>(surface->w), static_cast<float>(surface->h)};
}

void SdlSurfaceBackend::Render(const RenderFrame& frame) {
    // Cleared before the early returns, so a frame that could not be drawn leaves Present nothing
    // to show.
    m_drawn = false;
    SDL_Surface* surface = SurfaceOf(m_window);
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        Log::Error("SdlSurfaceBackend: cannot lock the window's surface: {}", SDL_GetError());
        return;
    }
    // The rasterizer starts at 1 by 1 and follows the surface, resizing only when the sizes
    // differ.
    const Vector2 size = m_raster.outputSize();
    if (static_cast<int>(size.x) != surface->w || static_cast<int>(size.y) != surface->h)
        m_raster.Resize(surface->w, surface->h);
    m_raster.SetCopyTarget({surface->pixels, surface->pitch, surface->format->Bmask == 0xFFu});
    m_raster.Render(frame);
    // The target points straight into the surface's pixels, which may be used only while it is
    // locked, so it is dropped before the unlock.
    m_raster.SetCopyTarget({});
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    m_drawn = true;
}

void SdlSurfaceBackend::Present() {
    if (m_drawn && SDL_UpdateWindowSurface(m_window) != 0)
        Log::Error("SdlSurfaceBackend: cannot show the frame: {}", SDL_GetError());
}

}  // namespace bopli
