/*
 * Draws a frame in memory and copies it to the page in two steps: Render fills the rasterizer's
 * pixels and records their size, and Present hands both to the canvas, so Render comes first.
 */
#include "engine/render/CanvasRasterBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/render/RenderFrame.h"

namespace bopli {

namespace {

// The rasterizer's pixels are RGBA bytes in memory, as ImageData holds them: the frame is
// opaque, so premultiplied and straight alpha agree.
EM_JS(void, PutCanvasPixels, (const char* selector, const void* pixels, int width, int height), {
    const canvas = Module.canvas || document.querySelector(UTF8ToString(selector));
    if (!canvas.bopliContext)
        canvas.bopliContext = canvas.getContext("2d", {alpha : false});
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    canvas.bopliContext.putImageData(new ImageData(bytes, width, height), 0, 0);
});

}  // namespace

CanvasRasterBackend::CanvasRasterBackend(std::string canvas) : m_canvas(std::move(canvas)) {}

Vector2 CanvasRasterBackend::outputSize() const {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(m_canvas.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void CanvasRasterBackend::Render(const RenderFrame& frame) {
    const Vector2 size = outputSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // A canvas without area skips the frame but keeps the last size, so a later Present puts the
    // previous frame again.
    if (w <= 0 || h <= 0)
        return;
    // The recorded size starts at 0 x 0, so the first drawn frame resizes even for a 1 x 1 canvas.
    if (w != m_width || h != m_height) {
        m_raster.Resize(w, h);
        m_width = w;
        m_height = h;
    }
    m_raster.Render(frame);
}

void CanvasRasterBackend::Present() {
    // Uses the drawn frame's size, not the canvas's current one, so the copy matches the pixel
    // buffer; 0 means nothing has been drawn yet.
    if (m_width > 0 && m_height > 0)
        PutCanvasPixels(m_canvas.c_str(), m_raster.pixels(), m_width, m_height);
}

}  // namespace bopli
