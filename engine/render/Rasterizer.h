#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/CoverageFiller.h"
#include "engine/render/Geometry.h"

namespace bopli {

// Premultiplied RGBA8 texels packed R in the low byte (the byte order of Image).
struct RasterTexture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> texels;
    // Every texel is white at its alpha (glyphs, masks): a tint only scales it.
    bool white = false;

    static RasterTexture From(const Image& image);
};

// Scan-converts triangles into a premultiplied RGBA8 target, blending source over. A pixel is
// drawn when its centre lies in the triangle (edges shared by two triangles go to one of
// them). Colours are interpolated per pixel; textures are sampled bilinearly with clamped
// edges, or copied texel for texel when a triangle maps them 1:1 onto whole pixels.
class Rasterizer {
public:
    // Rows of width pixels; the target must outlive the drawing.
    void SetTarget(uint32_t* pixels, int width, int height);
    // Intersected with the target.
    void SetClip(const IntRect& clip);
    void Clear(uint32_t premultiplied);
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                       const RasterTexture* texture);
    // A closed outline of one colour, anti-aliased by the area it covers of each pixel.
    void FillOutline(std::span<const Vector2> outline, Color32 color);

    static uint32_t Premultiply(Color32 c);

private:
    // The quad (a, b, c), (a, c, d) of one colour fading across it in one pass, when it is
    // convex and its alpha planar; false, drawing nothing, otherwise.
    bool DrawFadeQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // The same for a quad of one colour.
    bool DrawFlatQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c,
                      const RasterTexture* texture);

    uint32_t* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
    IntRect m_clip;
    CoverageFiller m_coverage;
};

}  // namespace bopli
