#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/PixelMath.h"

namespace bopli {

namespace {

using namespace pixel;

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// a + (b - a) * f / 256 per channel, f in [0, 256).
uint32_t LerpTexel(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t ga = (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ga;
}

uint32_t Modulate(uint32_t texel, uint32_t color) {
    return Pack(
        MulByte(texel & 0xFF, color & 0xFF), MulByte((texel >> 8) & 0xFF, (color >> 8) & 0xFF),
        MulByte((texel >> 16) & 0xFF, (color >> 16) & 0xFF), MulByte(texel >> 24, color >> 24));
}

// Premultiplied channels in [0, 255], each kept at or under alpha.
uint32_t PackColor(const float* rgba) {
    const auto a = static_cast<uint32_t>(std::clamp(rgba[3] + 0.5f, 0.0f, 255.0f));
    auto channel = [a](float v) {
        return std::min(a, static_cast<uint32_t>(std::max(v + 0.5f, 0.0f)));
    };
    return Pack(channel(rgba[0]), channel(rgba[1]), channel(rgba[2]), a);
}

// A triangle edge, kept by its upper end whichever way round it is given: the triangles on
// either side of an edge find the same x on every row, so they meet without gap or overlap.
struct Edge {
    float x, y, slope;  // the upper end, and dx/dy

    Edge(float ax, float ay, float bx, float by) {
        if (by < ay || (by == ay && bx < ax)) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        x = ax;
        y = ay;
        slope = by > ay ? (bx - ax) / (by - ay) : 0;
    }
    float At(float rowY) const { return x + (rowY - y) * slope; }
};

// Per-triangle state. Interpolated attributes are planes a(x, y) = base + dx (x - ox) +
// dy (y - oy) over the premultiplied colour channels (0..255) and the texel coordinates.
struct Setup {
    // Flat: one colour. Fade: one colour whose alpha varies (feathered edges). Gradient:
    // colours vary. Copy: texels 1:1 at a whole-pixel offset. Texture: filtered texels.
    enum class Mode { Flat, Fade, Gradient, Copy, Texture };
    static constexpr int kAlpha = 3, kU = 4, kV = 5, kCount = 6;

    Mode mode = Mode::Flat;
    uint32_t color = 0;   // Flat, textures: the premultiplied colour; Fade: at full alpha
    bool uniform = true;  // one colour at all three vertices
    const RasterTexture* texture = nullptr;
    int copyX = 0, copyY = 0;  // Copy: texel = pixel + offset
    float ox = 0, oy = 0;
    // Only the planes the mode reads are set (zeroing them all costs more than a small
    // triangle's pixels).
    float base[kCount];
    float dx[kCount];
    float dy[kCount];

    float At(int k, float x, float y) const {
        return base[k] + dx[k] * (x - ox) + dy[k] * (y - oy);
    }
    // Whether the colour only changes from row to row (by under 1/8 over 2048 pixels).
    bool ConstantAlongRows() const {
        for (int k = 0; k < 4; ++k) {
            if (std::fabs(dx[k]) > 1.0f / 16384)
                return false;
        }
        return true;
    }
};

void FadeSpan(const Setup& s, uint32_t* row, int y, int x0, int x1) {
    // Alpha in 8.16 fixed point, stepped per pixel.
    const float alpha =
        std::clamp(s.At(Setup::kAlpha, static_cast<float>(x0) + 0.5f, static_cast<float>(y) + 0.5f),
                   0.0f, 255.0f);
    int a = static_cast<int>(alpha * 65536.0f) + 32768;
    const int da = static_cast<int>(s.dx[Setup::kAlpha] * 65536.0f);
    for (int x = x0; x < x1; ++x, a += da)
        Blend(row[x], Scale(s.color, static_cast<uint32_t>(std::clamp(a >> 16, 0, 255))));
}

void GradientSpan(const Setup& s, uint32_t* row, int y, int x0, int x1) {
    // Channels in 8.16 fixed point, stepped per pixel.
    const float cx = static_cast<float>(x0) + 0.5f, cy = static_cast<float>(y) + 0.5f;
    int c[4], d[4];
    for (int k = 0; k < 4; ++k) {
        c[k] = static_cast<int>(std::clamp(s.At(k, cx, cy), 0.0f, 255.0f) * 65536.0f) + 32768;
        d[k] = static_cast<int>(s.dx[k] * 65536.0f);
    }
    for (int x = x0; x < x1; ++x) {
        const auto a = static_cast<uint32_t>(std::clamp(c[3] >> 16, 0, 255));
        auto channel = [a](int v) {
            return std::min(a, static_cast<uint32_t>(std::max(v >> 16, 0)));
        };
        Blend(row[x], Pack(channel(c[0]), channel(c[1]), channel(c[2]), a));
        for (int k = 0; k < 4; ++k)
            c[k] += d[k];
    }
}

void CopySpan(const Setup& s, uint32_t* row, int y, int x0, int x1) {
    const RasterTexture& t = *s.texture;
    const int ty = std::clamp(y + s.copyY, 0, t.height - 1);
    const uint32_t* texels = t.texels.data() + static_cast<std::size_t>(ty) * t.width;
    const bool tinted = s.color != kOpaqueWhite;
    // The texels of the row that lie on the texture; those beyond repeat its edge.
    const int inside0 = std::clamp(-s.copyX, x0, x1),
              inside1 = std::clamp(t.width - s.copyX, x0, x1);
    auto texelAt = [&](int x) { return texels[std::clamp(x + s.copyX, 0, t.width - 1)]; };
    auto put = [&](int x, uint32_t texel) {
        if (texel != 0)
            Blend(row[x], tinted ? Modulate(texel, s.color) : texel);
    };
    for (int x = x0; x < inside0; ++x)
        put(x, texelAt(x));
    uint32_t* const pixels = row + inside0;
    const uint32_t* const source = texels + inside0 + s.copyX;
    const int count = inside1 - inside0;
    if (tinted && t.white) {
        BlendCoverage(pixels, source, count, s.color);
    } else if (!tinted) {
        BlendTexels(pixels, source, count, kOpaqueWhite, [](Channels texels) { return texels; });
    } else {
        for (int x = inside0; x < inside1; ++x)
            put(x, texels[x + s.copyX]);
    }
    for (int x = std::max(inside1, inside0); x < x1; ++x)
        put(x, texelAt(x));
}

void TextureSpan(const Setup& s, uint32_t* row, int y, int x0, int x1) {
    const RasterTexture& t = *s.texture;
    const float cx = static_cast<float>(x0) + 0.5f, cy = static_cast<float>(y) + 0.5f;
    // Texel coordinates of the sample point, in 16.16 fixed point.
    constexpr float kOne = 65536.0f;
    int u = static_cast<int>((s.At(Setup::kU, cx, cy) - 0.5f) * kOne);
    int v = static_cast<int>((s.At(Setup::kV, cx, cy) - 0.5f) * kOne);
    const int du = static_cast<int>(s.dx[Setup::kU] * kOne);
    const int dv = static_cast<int>(s.dx[Setup::kV] * kOne);
    float c[4] = {};
    if (!s.uniform) {
        for (int k = 0; k < 4; ++k)
            c[k] = s.At(k, cx, cy);
    }
    const bool tinted = !s.uniform || s.color != kOpaqueWhite;
    const int maxX = t.width - 1, maxY = t.height - 1;
    const uint32_t* texels = t.texels.data();
    const auto width = static_cast<std::size_t>(t.width);
    // The two texel rows sampled; unrotated sprites keep them along the whole span.
    int rowsAt = std::numeric_limits<int>::min();
    const uint32_t* ra = texels;
    const uint32_t* rb = texels;
    for (int x = x0; x < x1; ++x, u += du, v += dv) {
        const int ix = u >> 16, iy = v >> 16;
        const auto fx = static_cast<uint32_t>((u >> 8) & 0xFF);
        const auto fy = static_cast<uint32_t>((v >> 8) & 0xFF);
        const int xa = std::clamp(ix, 0, maxX), xb = std::clamp(ix + 1, 0, maxX);
        if (iy != rowsAt) {
            rowsAt = iy;
            ra = texels + static_cast<std::size_t>(std::clamp(iy, 0, maxY)) * width;
            rb = texels + static_cast<std::size_t>(std::clamp(iy + 1, 0, maxY)) * width;
        }
        const uint32_t t00 = ra[xa], t01 = ra[xb], t10 = rb[xa], t11 = rb[xb];
        // Clear all round (a sprite's empty corners): nothing to filter or blend.
        if ((t00 | t01 | t10 | t11) != 0) {
            uint32_t texel = LerpTexel(LerpTexel(t00, t01, fx), LerpTexel(t10, t11, fx), fy);
            if (tinted)
                texel = Modulate(texel, s.uniform ? s.color : PackColor(c));
            Blend(row[x], texel);
        }
        if (!s.uniform) {
            for (int k = 0; k < 4; ++k)
                c[k] += s.dx[k];
        }
    }
}

// Whether four points, in order, make a convex quad turning one way all round.
bool IsConvex(const Vertex* const (&q)[4]) {
    float turn = 0;
    for (int k = 0; k < 4; ++k) {
        const Vector2 p = q[k]->position, r = q[(k + 1) % 4]->position,
                      t = q[(k + 2) % 4]->position;
        const float cross = (r.x - p.x) * (t.y - r.y) - (r.y - p.y) * (t.x - r.x);
        if (std::fabs(cross) < 1e-6f || cross * turn < 0)
            return false;
        turn = cross;
    }
    return true;
}

// Calls span(row, y, x0, x1) for the pixels of a convex quad inside the clip, one pass over its
// rows: its sides are found as the two triangles it is made of would find them.
template <typename Span>
void ScanQuad(const Vertex* const (&q)[4], const IntRect& clip, uint32_t* pixels, int stride,
              Span&& span) {
    struct Side {
        Edge edge;
        float y0, y1;
    };
    Side sides[4] = {{Edge(0, 0, 0, 0), 0, 0},
                     {Edge(0, 0, 0, 0), 0, 0},
                     {Edge(0, 0, 0, 0), 0, 0},
                     {Edge(0, 0, 0, 0), 0, 0}};
    float minY = q[0]->position.y, maxY = minY;
    for (int k = 0; k < 4; ++k) {
        const Vector2 a = q[k]->position, b = q[(k + 1) % 4]->position;
        sides[k] = {Edge(a.x, a.y, b.x, b.y), std::min(a.y, b.y), std::max(a.y, b.y)};
        minY = std::min(minY, a.y);
        maxY = std::max(maxY, a.y);
    }
    const float top = static_cast<float>(clip.y) - 1;
    const float bottom = static_cast<float>(clip.bottom()) + 1;
    const int yStart = std::max(clip.y, CeilToInt(std::clamp(minY, top, bottom) - 0.5f));
    const int yEnd = std::min(clip.bottom(), CeilToInt(std::clamp(maxY, top, bottom) - 0.5f));
    const float clipLeft = static_cast<float>(clip.x) - 1;
    const float clipRight = static_cast<float>(clip.right()) + 1;
    uint32_t* row = pixels + static_cast<std::size_t>(std::max(yStart, 0)) * stride;
    for (int y = yStart; y < yEnd; ++y, row += stride) {
        // The two sides the row's centre crosses.
        const float centre = static_cast<float>(y) + 0.5f;
        float left = clipRight, right = clipLeft;
        for (const Side& side : sides) {
            if (side.y0 <= centre && centre < side.y1) {
                const float x = side.edge.At(centre);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const int xs = std::max(clip.x, CeilToInt(std::clamp(left, clipLeft, clipRight) - 0.5f));
        const int xe =
            std::min(clip.right(), CeilToInt(std::clamp(right, clipLeft, clipRight) - 0.5f));
        if (xs < xe)
            span(row, y, xs, xe);
    }
}

}  // namespace

RasterTexture RasterTexture::From(const Image& image) {
    RasterTexture t;
    t.width = image.width;
    t.height = image.height;
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    if (image.rgba.size() < count * 4)
        return {};
    t.texels.resize(count);
    t.white = true;
    for (std::size_t i = 0; i < count; ++i) {
        const uint8_t* p = &image.rgba[i * 4];
        t.texels[i] = Pack(MulByte(p[0], p[3]), MulByte(p[1], p[3]), MulByte(p[2], p[3]), p[3]);
        t.white = t.white && (p[3] == 0 || (p[0] == 255 && p[1] == 255 && p[2] == 255));
    }
    return t;
}

uint32_t Rasterizer::Premultiply(Color32 c) {
    return Pack(MulByte(c.r, c.a), MulByte(c.g, c.a), MulByte(c.b, c.a), c.a);
}

void Rasterizer::SetTarget(uint32_t* pixels, int width, int height) {
    m_pixels = pixels;
    m_width = width;
    m_height = height;
    m_clip = {0, 0, width, height};
}

void Rasterizer::SetClip(const IntRect& clip) {
    m_clip = clip.Intersect({0, 0, m_width, m_height});
}

void Rasterizer::Clear(uint32_t premultiplied) {
    std::fill(m_pixels, m_pixels + static_cast<std::size_t>(m_width) * m_height, premultiplied);
}

void Rasterizer::DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                               const RasterTexture* texture) {
    if (!m_pixels || m_clip.empty() || (texture && texture->texels.empty()))
        return;
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= count || b >= count || c >= count)
            continue;
        // Two triangles that make a quad go in one pass over its rows: (a, b, c), (a, c, d)
        // as feathered edges and rects come, or (a, b, c), (b, d, c) as convex fills zigzag.
        if (!texture && i + 5 < indices.size()) {
            const uint32_t t0 = indices[i + 3], t1 = indices[i + 4], t2 = indices[i + 5];
            bool drawn = false;
            if (t0 == a && t1 == c && t2 < count) {
                const Vertex& d = vertices[t2];
                drawn = DrawFadeQuad(vertices[a], vertices[b], vertices[c], d) ||
                        DrawFlatQuad(vertices[a], vertices[b], vertices[c], d);
            } else if (t0 == b && t2 == c && t1 < count) {
                drawn = DrawFlatQuad(vertices[a], vertices[b], vertices[t1], vertices[c]);
            }
            if (drawn) {
                i += 3;
                continue;
            }
        }
        DrawTriangle(vertices[a], vertices[b], vertices[c], texture);
    }
}

void Rasterizer::FillOutline(std::span<const Vector2> outline, Color32 color) {
    if (m_pixels)
        m_coverage.Fill(outline, Premultiply(color), m_clip, m_pixels, m_width);
}

bool Rasterizer::DrawFadeQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const Vertex* const q[4] = {&a, &b, &c, &d};
    for (const Vertex* p : q) {
        if (p->color.r != a.color.r || p->color.g != a.color.g || p->color.b != a.color.b)
            return false;
    }
    if (a.color.a == b.color.a && b.color.a == c.color.a && c.color.a == d.color.a)
        return false;
    if (!IsConvex(q))
        return false;
    // Alpha on a plane through a, b and c that d lies on too.
    Setup s;
    s.mode = Setup::Mode::Fade;
    s.color = Pack(a.color.r, a.color.g, a.color.b, 255);
    s.ox = a.position.x;
    s.oy = a.position.y;
    const Vector2 ab = b.position - a.position, ac = c.position - a.position;
    const float area = ab.x * ac.y - ac.x * ab.y;
    const float d1 = static_cast<float>(b.color.a) - a.color.a;
    const float d2 = static_cast<float>(c.color.a) - a.color.a;
    s.base[Setup::kAlpha] = a.color.a;
    s.dx[Setup::kAlpha] = (d1 * ac.y - d2 * ab.y) / area;
    s.dy[Setup::kAlpha] = (d2 * ab.x - d1 * ac.x) / area;
    if (std::fabs(s.At(Setup::kAlpha, d.position.x, d.position.y) - d.color.a) > 1)
        return false;
    ScanQuad(q, m_clip, m_pixels, m_width,
             [&](uint32_t* row, int y, int xs, int xe) { FadeSpan(s, row, y, xs, xe); });
    return true;
}

bool Rasterizer::DrawFlatQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const Vertex* const q[4] = {&a, &b, &c, &d};
    if (!(a.color == b.color && b.color == c.color && c.color == d.color) || !IsConvex(q))
        return false;
    const uint32_t color = Premultiply(a.color);
    if ((color >> 24) == 255) {
        ScanQuad(q, m_clip, m_pixels, m_width, [color](uint32_t* row, int, int xs, int xe) {
            std::fill(row + xs, row + xe, color);
        });
    } else if (color != 0) {
        ScanQuad(q, m_clip, m_pixels, m_width, [color](uint32_t* row, int, int xs, int xe) {
            for (int x = xs; x < xe; ++x)
                row[x] = Over(color, row[x]);
        });
    }
    return true;
}

void Rasterizer::DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c,
                              const RasterTexture* texture) {
    const Vertex* v[3] = {&a, &b, &c};
    if (v[1]->position.y < v[0]->position.y)
        std::swap(v[0], v[1]);
    if (v[2]->position.y < v[1]->position.y)
        std::swap(v[1], v[2]);
    if (v[1]->position.y < v[0]->position.y)
        std::swap(v[0], v[1]);
    const float x0 = v[0]->position.x, y0 = v[0]->position.y;
    const float x1 = v[1]->position.x, y1 = v[1]->position.y;
    const float x2 = v[2]->position.x, y2 = v[2]->position.y;
    const float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (std::fabs(area) < 1e-6f)
        return;
    const float top = static_cast<float>(m_clip.y) - 1;
    const float bottom = static_cast<float>(m_clip.bottom()) + 1;
    const int yStart = std::max(m_clip.y, CeilToInt(std::clamp(y0, top, bottom) - 0.5f));
    const int yEnd = std::min(m_clip.bottom(), CeilToInt(std::clamp(y2, top, bottom) - 0.5f));
    if (yStart >= yEnd)
        return;
    const float clipLeft = static_cast<float>(m_clip.x) - 1;
    const float clipRight = static_cast<float>(m_clip.right()) + 1;
    if (std::max({x0, x1, x2}) < clipLeft || std::min({x0, x1, x2}) > clipRight)
        return;

    const bool uniform = a.color == b.color && b.color == c.color;
    const uint32_t color = Premultiply(a.color);
    if (!texture && uniform && color == 0)
        return;  // clear all over
    Setup s;
    s.texture = texture;
    s.uniform = uniform;
    s.color = color;
    s.ox = x0;
    s.oy = y0;
    const bool sameRgb = a.color.r == b.color.r && a.color.g == b.color.g &&
                         a.color.b == b.color.b && b.color.r == c.color.r &&
                         b.color.g == c.color.g && b.color.b == c.color.b;
    if (texture)
        s.mode = Setup::Mode::Texture;
    else if (s.uniform)
        s.mode = Setup::Mode::Flat;
    else if (sameRgb)
        s.mode = Setup::Mode::Fade;
    else
        s.mode = Setup::Mode::Gradient;

    // The planes of the attributes this mode reads.
    const float inverseArea = 1 / area;
    auto plane = [&](int k, float a0, float a1, float a2) {
        const float d1 = a1 - a0, d2 = a2 - a0;
        s.base[k] = a0;
        s.dx[k] = (d1 * (y2 - y0) - d2 * (y1 - y0)) * inverseArea;
        s.dy[k] = (d2 * (x1 - x0) - d1 * (x2 - x0)) * inverseArea;
    };
    const bool colors = s.mode == Setup::Mode::Gradient || (texture && !s.uniform);
    if (colors) {
        auto premultiplied = [&](int i, int k) {
            const Color32 col = v[i]->color;
            const uint8_t channel[] = {col.r, col.g, col.b};
            return k == Setup::kAlpha ? col.a : channel[k] * (col.a / 255.0f);
        };
        for (int k = 0; k < 4; ++k)
            plane(k, premultiplied(0, k), premultiplied(1, k), premultiplied(2, k));
    } else if (s.mode == Setup::Mode::Fade) {
        s.color = Pack(a.color.r, a.color.g, a.color.b, 255);
        plane(Setup::kAlpha, v[0]->color.a, v[1]->color.a, v[2]->color.a);
    }
    if (texture) {
        const auto w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
        plane(Setup::kU, v[0]->uv.x * w, v[1]->uv.x * w, v[2]->uv.x * w);
        plane(Setup::kV, v[0]->uv.y * h, v[1]->uv.y * h, v[2]->uv.y * h);
        // One texel per pixel, on whole texels: copy instead of filtering.
        const float offU = s.At(Setup::kU, 0.5f, 0.5f) - 0.5f;
        const float offV = s.At(Setup::kV, 0.5f, 0.5f) - 0.5f;
        const bool unit =
            std::fabs(s.dx[Setup::kU] - 1) < 1e-3f && std::fabs(s.dy[Setup::kU]) < 1e-3f &&
            std::fabs(s.dx[Setup::kV]) < 1e-3f && std::fabs(s.dy[Setup::kV] - 1) < 1e-3f;
        if (s.uniform && unit && std::fabs(offU - std::round(offU)) < 1e-2f &&
            std::fabs(offV - std::round(offV)) < 1e-2f) {
            s.mode = Setup::Mode::Copy;
            s.copyX = static_cast<int>(std::lround(offU));
            s.copyY = static_cast<int>(std::lround(offV));
        }
    }

    // Rows whose centres lie above y1 are bounded by the edges 0-1 and 0-2, the others by 1-2
    // and 0-2; the long edge 0-2 is on the right when v1 lies left of it (told by the sign of
    // the area, which stays right for slivers whose edges run nearly along the rows).
    const Edge e02(x0, y0, x2, y2), e01(x0, y0, x1, y1), e12(x1, y1, x2, y2);
    const int yMiddle = std::clamp(CeilToInt(std::clamp(y1, top, bottom) - 0.5f), yStart, yEnd);
    const bool longOnRight = area < 0;
    // Calls span(row, y, x0, x1) for the covered pixels of each row.
    const int clipX0 = m_clip.x, clipX1 = m_clip.right();
    uint32_t* const pixels = m_pixels;
    const int stride = m_width;
    auto scan = [&](auto&& span) {
        auto half = [&](int from, int to, const Edge& shortEdge) {
            const Edge& left = longOnRight ? shortEdge : e02;
            const Edge& right = longOnRight ? e02 : shortEdge;
            uint32_t* row = pixels + static_cast<std::size_t>(from) * stride;
            for (int y = from; y < to; ++y, row += stride) {
                const float centre = static_cast<float>(y) + 0.5f;
                const int xs = std::max(
                    clipX0, CeilToInt(std::clamp(left.At(centre), clipLeft, clipRight) - 0.5f));
                const int xe = std::min(
                    clipX1, CeilToInt(std::clamp(right.At(centre), clipLeft, clipRight) - 0.5f));
                if (xs < xe)
                    span(row, y, xs, xe);
            }
        };
        half(yStart, yMiddle, e01);
        half(yMiddle, yEnd, e12);
    };
    switch (s.mode) {
        case Setup::Mode::Flat:
            if ((s.color >> 24) == 255) {
                scan([&](uint32_t* row, int, int xs, int xe) {
                    std::fill(row + xs, row + xe, s.color);
                });
            } else {
                scan([&](uint32_t* row, int, int xs, int xe) {
                    for (int x = xs; x < xe; ++x)
                        row[x] = Over(s.color, row[x]);
                });
            }
            return;
        case Setup::Mode::Fade:
            scan([&](uint32_t* row, int y, int xs, int xe) { FadeSpan(s, row, y, xs, xe); });
            return;
        case Setup::Mode::Gradient:
            if (s.ConstantAlongRows()) {
                // Vertical gradients (skies): one colour per row.
                scan([&](uint32_t* row, int y, int xs, int xe) {
                    float channels[4];
                    const float cx = static_cast<float>(xs) + 0.5f;
                    for (int k = 0; k < 4; ++k)
                        channels[k] = s.At(k, cx, static_cast<float>(y) + 0.5f);
                    const uint32_t color = PackColor(channels);
                    if ((color >> 24) == 255) {
                        std::fill(row + xs, row + xe, color);
                    } else {
                        for (int x = xs; x < xe; ++x)
                            Blend(row[x], color);
                    }
                });
            } else {
                scan(
                    [&](uint32_t* row, int y, int xs, int xe) { GradientSpan(s, row, y, xs, xe); });
            }
            return;
        case Setup::Mode::Copy:
            scan([&](uint32_t* row, int y, int xs, int xe) { CopySpan(s, row, y, xs, xe); });
            return;
        case Setup::Mode::Texture:
            scan([&](uint32_t* row, int y, int xs, int xe) { TextureSpan(s, row, y, xs, xe); });
            return;
    }
}

}  // namespace bopli
