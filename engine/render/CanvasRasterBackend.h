#pragma once

#include <string>

#include "engine/render/RasterRenderBackend.h"

namespace bopli {

// The browser's backend: frames drawn by the software rasterizer, at the size of the page's
// canvas element in pixels, and put on the canvas in one copy through its 2D context.
class CanvasRasterBackend : public RenderBackend {
public:
    // `canvas`: the element's selector, as emscripten's html5 functions take it ("#canvas").
    explicit CanvasRasterBackend(std::string canvas);

    Vector2 outputSize() const override;
    void Render(const RenderFrame& frame) override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override { return m_raster.SaveScreenshot(path); }

private:
    std::string m_canvas;
    RasterRenderBackend m_raster{1, 1};
    int m_width = 0, m_height = 0;  // of the frame drawn last
};

}  // namespace bopli
