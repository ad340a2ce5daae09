#pragma once

#include "engine/render/RasterRenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bopli {

// Draws frames with the software rasterizer and shows them through a window's renderer as one
// streamed texture: on machines without a GPU (SDL's software renderer, or a GL driver that
// rasterizes on the CPU) whose window has no surface to draw into (SdlSurfaceBackend), this
// is faster than handing SDL every triangle.
class SdlRasterBackend : public RenderBackend {
public:
    explicit SdlRasterBackend(SDL_Renderer* renderer);
    SdlRasterBackend(const SdlRasterBackend&) = delete;
    SdlRasterBackend& operator=(const SdlRasterBackend&) = delete;
    ~SdlRasterBackend() override;

    // Whether the renderer draws on the CPU, so that this backend should draw instead.
    static bool DrawsInSoftware(SDL_Renderer* renderer);

    Vector2 outputSize() const override;
    void Render(const RenderFrame& frame) override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override { return m_raster.SaveScreenshot(path); }

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0, m_textureHeight = 0;
    RasterRenderBackend m_raster{1, 1};
};

}  // namespace bopli
