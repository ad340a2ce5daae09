#pragma once

#include <memory>
#include <vector>

#include "engine/core/TaskQueue.h"
#include "engine/render/FrameTessellator.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextureCache.h"

namespace bopli {

// Draws frames on the CPU into an image of its own: headless runs, screenshots, pixel tests and
// windows without a GPU. The frame is split into bands of rows drawn side by side, one thread
// each; every pixel comes out the same whatever the number of bands, on every machine.
class RasterRenderBackend : public RenderBackend {
public:
    // A 32-bit image of the backend's size that each frame is written to as well, each band
    // as soon as it is drawn (a window's surface): rows `pitch` bytes apart, red in the low
    // byte, or blue with swapRedBlue.
    struct CopyTarget {
        void* pixels = nullptr;
        int pitch = 0;
        bool swapRedBlue = false;
    };

    RasterRenderBackend(int width, int height);

    Vector2 outputSize() const override;
    void Resize(int width, int height);
    // Threads that draw a frame together (at least 1; by default up to 4, as the machine has).
    void SetThreads(unsigned threads);
    // Null pixels: none.
    void SetCopyTarget(const CopyTarget& target) { m_copy = target; }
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
    // The rasterizers and threads for m_threads bands, made when a frame first needs them (a
    // picture painted once on one thread starts none).
    void PrepareBands();
    void DrawBand(const Geometry& geometry, Rasterizer& rasterizer, const IntRect& band,
                  uint32_t clearColor);
    void CopyBand(const IntRect& band) const;

    int m_width;
    int m_height;
    std::vector<uint32_t> m_pixels;  // premultiplied
    FrameTessellator m_tessellator;
    TextureCache<RasterTexture> m_textures;
    std::vector<const RasterTexture*> m_batchTextures;  // per batch of the frame, or null
    unsigned m_threads = 1;
    std::vector<Rasterizer> m_bands;        // one per thread
    std::unique_ptr<WorkerPool> m_workers;  // the threads beyond the caller's
    CopyTarget m_copy;
};

}  // namespace bopli
