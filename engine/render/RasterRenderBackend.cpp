/*
 * Draws a frame in software into one premultiplied pixel buffer. Rendering tessellates the frame
 * and resolves its textures on the calling thread, then splits the image into bands of rows; every
 * band reads the same geometry and writes just its own rows, so the bands share the buffer without
 * locks. Readback converts those pixels to straight alpha, for single pixels, snapshots and
 * screenshots.
 */
#include "engine/render/RasterRenderBackend.h"

#include <algorithm>
#include <thread>

#include "engine/render/DrawList.h"
#include "engine/render/PngFile.h"

namespace bopli {

namespace {
// Beyond this a frame's bands are too thin to pay for the hand-over.
constexpr unsigned kMostThreads = 4;

// Divides each channel by alpha, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128
// = 128. The cap at 255 matters when a channel exceeds its alpha, as the quotient would otherwise
// wrap in the byte.
Color32 Unpremultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 0)
        return {};
    auto channel = [a](uint32_t v) {
        return static_cast<uint8_t>(std::min(255u, (v * 255 + a / 2) / a));
    };
    return {channel(p & 0xFF), channel((p >> 8) & 0xFF), channel((p >> 16) & 0xFF),
            static_cast<uint8_t>(a)};
}
}  // namespace

RasterRenderBackend::RasterRenderBackend(int width, int height) : m_width(0), m_height(0) {
    Resize(width, height);
    m_tessellator.SetOutlineFills(true);
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
    // thread.
    SetThreads(WorkerPool::kThreadsAvailable
                   ? std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads)
                   : 1u);
}

Vector2 RasterRenderBackend::outputSize() const {
    return {static_cast<float>(m_width), static_cast<float>(m_height)};
}

void RasterRenderBackend::Resize(int width, int height) {
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    // Widened before multiplying so that large sizes don't overflow int. The old picture is
    // discarded, not scaled.
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, 0);
}

void RasterRenderBackend::SetThreads(unsigned threads) {
    m_threads = std::max(1u, threads);
}

// A changed thread count takes effect here, at the next frame. The pool gets one thread fewer than
// there are bands because the caller draws band 0 itself.
void RasterRenderBackend::PrepareBands() {
    if (m_bands.size() == m_threads)
        return;
    m_workers.reset();
    m_bands.assign(m_threads, Rasterizer());
    if (m_threads > 1)
        m_workers = std::make_unique<WorkerPool>(m_threads - 1);
}

void RasterRenderBackend::Render(const RenderFrame& frame) {
    m_textures.Sweep();
    const uint32_t clearColor = Rasterizer::Premultiply(frame.clearColor.ToColor32());
    static const Geometry kNothing;
    // Without a list the geometry is empty, but the bands still run, so the image is cleared and
    // copied.
    const Geometry& geometry = frame.list ? m_tessellator.Build(frame) : kNothing;
    m_batchTextures.clear();
    for (const DrawBatch& batch : geometry.batches) {
        // One entry per batch, null included, because DrawBand looks textures up by batch index.
        m_batchTextures.push_back(
            batch.texture && batch.outlineCount == 0
                ? &m_textures.Get(batch.texture,
                                  [](const Image& image) { return RasterTexture::From(image); })
                : nullptr);
    }
    PrepareBands();
    const int count = static_cast<int>(m_bands.size());
    auto band = [&](int i) {
        // Each band ends where the next begins, so no row is missed or drawn twice: 10 rows in 4
        // bands start at 0, 2, 5 and 7. With fewer rows than bands, some are empty and draw
        // nothing.
        const int y0 = m_height * i / count, y1 = m_height * (i + 1) / count;
        const IntRect rows{0, y0, m_width, y1 - y0};
        DrawBand(geometry, m_bands[i], rows, clearColor);
        if (m_copy.pixels)
            CopyBand(rows);
    };
    for (int i = 1; i < count; ++i)
        m_workers->Submit([&band, i] { band(i); });
    band(0);
    // The tasks refer to locals of this call, so it must not return before they finish.
    if (m_workers)
        m_workers->WaitIdle();
}

void RasterRenderBackend::DrawBand(const Geometry& geometry, Rasterizer& rasterizer,
                                   const IntRect& band, uint32_t clearColor) {
    // The target is the whole image, so coordinates need no shift per band; the clip set for each
    // batch is what confines drawing to the band's rows.
    rasterizer.SetTarget(m_pixels.data(), m_width, m_height);
    std::fill(m_pixels.begin() + static_cast<std::ptrdiff_t>(band.y) * m_width,
              m_pixels.begin() + static_cast<std::ptrdiff_t>(band.bottom()) * m_width, clearColor);
    for (std::size_t b = 0; b < geometry.batches.size(); ++b) {
        const DrawBatch& batch = geometry.batches[b];
        const IntRect clip = batch.clip.Intersect(band);
        if (clip.empty())
            continue;
        rasterizer.SetClip(clip);
        if (batch.outlineCount != 0) {
            rasterizer.FillOutline(std::span<const Vector2>(geometry.outlinePoints)
                                       .subspan(batch.firstOutlinePoint, batch.outlineCount),
                                   batch.outlineColor);
            continue;
        }
        rasterizer.DrawTriangles(
            geometry.vertices,
            std::span<const uint32_t>(geometry.indices).subspan(batch.firstIndex, batch.indexCount),
            m_batchTextures[b]);
    }
}

void RasterRenderBackend::CopyBand(const IntRect& band) const {
    // Locals, so that the stores (which could alias the members) leave the loop countable.
    const int width = m_width;
    const bool swap = m_copy.swapRedBlue;
    for (int y = band.y; y < band.bottom(); ++y) {
        const uint32_t* from = m_pixels.data() + static_cast<std::size_t>(y) * width;
        // Pitch counts bytes and may exceed the row's width, hence the byte arithmetic before the
        // cast.
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(m_copy.pixels) +
                                               static_cast<std::ptrdiff_t>(y) * m_copy.pitch);
        if (!swap) {
            std::copy(from, from + width, to);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const uint32_t p = from[x];
            // Green and alpha stay while red and blue trade places: 0xFF112233 becomes 0xFF332211.
            to[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
}

Image RasterRenderBackend::Picture(int width, int height, const DrawList& list) {
    RasterRenderBackend backend(width, height);
    backend.SetThreads(1);  // small pictures, painted once
    RenderFrame frame;
    frame.list = &list;
    // Just the screen-space order is filled in from the list.
    list.SortedOrder(DrawSpace::Screen, frame.screenOrder);
    frame.clearColor = Color(0, 0, 0, 0);
    frame.width = width;
    frame.height = height;
    backend.Render(frame);
    return backend.Snapshot();
}

Color32 RasterRenderBackend::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return {};
    return Unpremultiply(m_pixels[static_cast<std::size_t>(y) * m_width + x]);
}

Image RasterRenderBackend::Snapshot() const {
    // The copy owns its bytes, so later frames leave it unchanged.
    Image image{m_width, m_height, {}};
    image.rgba.resize(m_pixels.size() * 4);
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        const Color32 c = Unpremultiply(m_pixels[i]);
        image.rgba[i * 4] = c.r;
        image.rgba[i * 4 + 1] = c.g;
        image.rgba[i * 4 + 2] = c.b;
        image.rgba[i * 4 + 3] = c.a;
    }
    return image;
}

bool RasterRenderBackend::SaveScreenshot(const std::string& path) {
    return SavePng(Snapshot(), path);
}

}  // namespace bopli
