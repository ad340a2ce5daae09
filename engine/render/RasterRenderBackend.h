#pragma once

#include <vector>

#include "engine/render/FrameTessellator.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextureCache.h"

namespace bopli {

// Draws frames on the CPU into an image of its own: headless runs, screenshots and pixel
// tests. Output is the same on every machine.
class RasterRenderBackend : public RenderBackend {
public:
    RasterRenderBackend(int width, int height);

    Vector2 outputSize() const override;
    void Resize(int width, int height);
    void Render(const RenderFrame& frame) override;
    bool SaveScreenshot(const std::string& path) override;

    // The screen-space commands of the list drawn on a transparent image of this size, one
    // unit to the pixel: pictures painted once, such as icons and portraits.
    static Image Picture(int width, int height, const DrawList& list);

    // The frame drawn last, straight alpha.
    Image Snapshot() const;
    // Its premultiplied pixels, rows of outputSize().x, R in the low byte.
    const uint32_t* pixels() const { return m_pixels.data(); }
    // The straight-alpha colour of one pixel of the frame drawn last.
    Color32 PixelAt(int x, int y) const;

private:
    int m_width;
    int m_height;
    std::vector<uint32_t> m_pixels;  // premultiplied
    FrameTessellator m_tessellator;
    Rasterizer m_rasterizer;
    TextureCache<RasterTexture> m_textures;
};

}  // namespace bopli
