#include "engine/render/RasterRenderBackend.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/PngFile.h"

namespace bopli {

namespace {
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
}

Vector2 RasterRenderBackend::outputSize() const {
    return {static_cast<float>(m_width), static_cast<float>(m_height)};
}

void RasterRenderBackend::Resize(int width, int height) {
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, 0);
}

void RasterRenderBackend::Render(const RenderFrame& frame) {
    m_textures.Sweep();
    m_rasterizer.SetTarget(m_pixels.data(), m_width, m_height);
    m_rasterizer.Clear(Rasterizer::Premultiply(frame.clearColor.ToColor32()));
    if (!frame.list)
        return;
    const Geometry& geometry = m_tessellator.Build(frame);
    for (const DrawBatch& batch : geometry.batches) {
        if (batch.clip.empty())
            continue;
        m_rasterizer.SetClip(batch.clip);
        if (batch.outlineCount != 0) {
            m_rasterizer.FillOutline(std::span<const Vector2>(geometry.outlinePoints)
                                         .subspan(batch.firstOutlinePoint, batch.outlineCount),
                                     batch.outlineColor);
            continue;
        }
        const RasterTexture* texture = nullptr;
        if (batch.texture) {
            texture = &m_textures.Get(
                batch.texture, [](const Image& image) { return RasterTexture::From(image); });
        }
        m_rasterizer.DrawTriangles(
            geometry.vertices,
            std::span<const uint32_t>(geometry.indices).subspan(batch.firstIndex, batch.indexCount),
            texture);
    }
}

Image RasterRenderBackend::Picture(int width, int height, const DrawList& list) {
    RasterRenderBackend backend(width, height);
    RenderFrame frame;
    frame.list = &list;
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
