#pragma once

#include "engine/render/RasterRenderBackend.h"

struct SDL_Window;

namespace bopli {

// Draws frames with the software rasterizer into a window's surface (SDL_GetWindowSurface)
// and shows them with SDL_UpdateWindowSurface: for windows without a GPU, where it is the
// cheapest way to the screen (on X, shared memory the server copies from), and for the first
// frame of any window, which needs no renderer made first.
class SdlSurfaceBackend : public RenderBackend {
public:
    explicit SdlSurfaceBackend(SDL_Window* window) : m_window(window) {}

    // Whether the window has a surface of 32-bit pixels to draw into.
    static bool Supports(SDL_Window* window);

    // The surface's size: the window's in pixels.
    Vector2 outputSize() const override;
    void Render(const RenderFrame& frame) override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override { return m_raster.SaveScreenshot(path); }

private:
    SDL_Window* m_window;
    RasterRenderBackend m_raster{1, 1};
    bool m_drawn = false;  // the surface holds a frame to show
};

}  // namespace bopli
