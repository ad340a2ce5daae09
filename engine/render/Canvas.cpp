#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace bopli {

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height) {}

void Canvas::Fill(const Shape& shape, Color color) {
    Fill(shape, [color](Vector2) { return color; });
}

void Canvas::Fill(const Shape& shape, const Brush& brush) {
    // Tiles whose centre lies farther outside than the tile reaches are skipped: shape
    // distances change by at most about one pixel per pixel, with a margin for the looser ones.
    constexpr int kTile = 8;
    for (int ty = 0; ty < m_height; ty += kTile) {
        for (int tx = 0; tx < m_width; tx += kTile) {
            const int xEnd = std::min(tx + kTile, m_width);
            const int yEnd = std::min(ty + kTile, m_height);
            const Vector2 halfSize{(xEnd - tx) / 2.0f, (yEnd - ty) / 2.0f};
            if (shape(Vector2{tx + halfSize.x, ty + halfSize.y}) > halfSize.Length() * 1.25f + 1)
                continue;
            for (int y = ty; y < yEnd; ++y) {
                for (int x = tx; x < xEnd; ++x)
                    Blend(x, y, shape, brush);
            }
        }
    }
}

void Canvas::Blend(int x, int y, const Shape& shape, const Brush& brush) {
    const Vector2 p{x + 0.5f, y + 0.5f};
    // The share of a one-pixel band across the outline that lies inside.
    const float coverage = Clamp01(0.5f - shape(p));
    if (coverage <= 0)
        return;
    const Color c = brush(p);
    const float alpha = Clamp01(c.a) * coverage;
    Premultiplied& dst = m_pixels[static_cast<std::size_t>(y) * m_width + x];
    dst.r = c.r * alpha + dst.r * (1 - alpha);
    dst.g = c.g * alpha + dst.g * (1 - alpha);
    dst.b = c.b * alpha + dst.b * (1 - alpha);
    dst.a = alpha + dst.a * (1 - alpha);
}

Image Canvas::ToImage() const {
    Image image;
    image.width = m_width;
    image.height = m_height;
    image.rgba.reserve(m_pixels.size() * 4);
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); };
    for (const Premultiplied& p : m_pixels) {
        const float unpremultiply = p.a > 0 ? 1 / p.a : 0;
        image.rgba.push_back(byte(p.r * unpremultiply));
        image.rgba.push_back(byte(p.g * unpremultiply));
        image.rgba.push_back(byte(p.b * unpremultiply));
        image.rgba.push_back(byte(p.a));
    }
    return image;
}

}  // namespace bopli
