#include "engine/render/CoverageFiller.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/PixelMath.h"

namespace bopli {

namespace {

// Rows ahead whose pixels are asked for while one row blends.
constexpr int kPrefetchRows = 2;

// The point where a to b crosses the vertical line at x.
Vector2 CrossingAtX(Vector2 a, Vector2 b, float x) {
    return {x, a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x))};
}

// Asks for the cache lines of pixels [begin, end) of a row ahead of blending them.
void Prefetch(const uint32_t* row, int begin, int end) {
    constexpr int kLine = 16;  // pixels
    for (int x = begin; x < end; x += kLine)
        __builtin_prefetch(row + x, 1);
    if (begin < end)
        __builtin_prefetch(row + end - 1, 1);
}

// The coverage of count pixels in 0..255, in every byte, from the running sum of their cells,
// four at a time.
void RowAlpha(const float* cells, uint32_t* alpha, int count) {
    using Floats = float __attribute__((vector_size(16)));
    using Words = uint32_t __attribute__((vector_size(16)));
    const Floats zero = {}, one = {1, 1, 1, 1}, scale = {255, 255, 255, 255},
                 half = {0.5f, 0.5f, 0.5f, 0.5f};
    Floats carry = {};
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        Floats v;
        std::memcpy(&v, cells + x, sizeof v);
        v += __builtin_shufflevector(zero, v, 0, 4, 5, 6);
        v += __builtin_shufflevector(zero, v, 0, 1, 4, 5);
        v += carry;
        carry = __builtin_shufflevector(v, v, 3, 3, 3, 3);
        Floats a = v < zero ? -v : v;
        a = a < one ? a : one;
        const Words covered = __builtin_convertvector(a * scale + half, Words) * 0x01010101u;
        std::memcpy(alpha + x, &covered, sizeof covered);
    }
    float winding = carry[0];
    for (; x < count; ++x) {
        winding += cells[x];
        alpha[x] =
            static_cast<uint32_t>(std::min(std::fabs(winding), 1.0f) * 255 + 0.5f) * 0x01010101u;
    }
}

Vector2 CrossingAtY(Vector2 a, Vector2 b, float y) {
    return {a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y)), y};
}

}  // namespace

void CoverageFiller::Fill(std::span<const Vector2> outline, uint32_t premultiplied,
                          const IntRect& clip, uint32_t* pixels, int stride) {
    if (outline.size() < 3 || premultiplied == 0 || clip.empty())
        return;
    float minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
    for (Vector2 p : outline) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    if (!std::isfinite(minX + maxX + minY + maxY))
        return;
    auto bound = [](float v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
    };
    const int left = bound(std::floor(minX), clip.x, clip.right());
    const int right = bound(std::ceil(maxX), clip.x, clip.right());
    const int top = bound(std::floor(minY), clip.y, clip.bottom());
    const int bottom = bound(std::ceil(maxY), clip.y, clip.bottom());
    m_area = {left, top, right - left, bottom - top};
    if (m_area.empty())
        return;
    m_cellStride = m_area.width + 2;
    const std::size_t cells = static_cast<std::size_t>(m_cellStride) * m_area.height;
    if (m_cells.size() < cells)
        m_cells.resize(cells, 0.0f);
    m_touchedBegin.assign(m_area.height, m_cellStride);
    m_touchedEnd.assign(m_area.height, 0);

    const Vector2 origin{static_cast<float>(left), static_cast<float>(top)};
    for (std::size_t i = 0; i < outline.size(); ++i)
        AddEdge(outline[i] - origin, outline[(i + 1) % outline.size()] - origin);
    FillRows(premultiplied, pixels, stride);
}

void CoverageFiller::AddEdge(Vector2 a, Vector2 b) {
    const auto rows = static_cast<float>(m_area.height);
    if (a.y == b.y || std::max(a.y, b.y) <= 0 || std::min(a.y, b.y) >= rows)
        return;
    // Only the part within the rows adds anything to them.
    for (Vector2* end : {&a, &b}) {
        const Vector2 other = end == &a ? b : a;
        if (end->y < 0)
            *end = CrossingAtY(*end, other, 0);
        else if (end->y > rows)
            *end = CrossingAtY(*end, other, rows);
    }
    // Cut where it crosses the left or right edge of the cells, then move the parts beyond
    // onto that edge: a part left of the cells covers the whole row after it.
    const float width = static_cast<float>(m_area.width);
    float cuts[] = {0, width};
    if (a.x > b.x)
        std::swap(cuts[0], cuts[1]);
    Vector2 points[4] = {a};
    int count = 1;
    for (float x : cuts) {
        if ((a.x - x) * (b.x - x) < 0)
            points[count++] = CrossingAtX(a, b, x);
    }
    points[count++] = b;
    auto inside = [width](Vector2 p) { return Vector2{std::clamp(p.x, 0.0f, width), p.y}; };
    for (int k = 0; k + 1 < count; ++k)
        AddLine(inside(points[k]), inside(points[k + 1]));
}

void CoverageFiller::AddLine(Vector2 a, Vector2 b) {
    if (a.y == b.y)
        return;
    float direction = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        direction = -1;
    }
    const float slope = (b.x - a.x) / (b.y - a.y);
    const auto columns = static_cast<float>(m_area.width);
    const int yStart = std::max(0, static_cast<int>(a.y));
    const int yEnd = std::min(m_area.height, pixel::CeilToInt(b.y));
    float x = a.x;
    for (int y = yStart; y < yEnd; ++y) {
        float* cells = m_cells.data() + static_cast<std::size_t>(y) * m_cellStride;
        const float dy =
            std::min(static_cast<float>(y + 1), b.y) - std::max(static_cast<float>(y), a.y);
        // Kept within the cells against rounding.
        const float xNext = std::clamp(x + slope * dy, 0.0f, columns);
        const float d = dy * direction;
        const float x0 = std::min(x, xNext), x1 = std::max(x, xNext);
        // x is never negative in the cells: truncation floors.
        const int i0 = static_cast<int>(x0);
        const int i1 = pixel::CeilToInt(x1);
        const auto x0Floor = static_cast<float>(i0), x1Ceil = static_cast<float>(i1);
        m_touchedBegin[y] = std::min(m_touchedBegin[y], i0);
        m_touchedEnd[y] = std::max(m_touchedEnd[y], std::max(i0 + 2, i1 + 1));
        if (i1 <= i0 + 1) {
            // Within one column: the area right of the edge's middle.
            const float mid = 0.5f * (x + xNext) - x0Floor;
            cells[i0] += d - d * mid;
            cells[i0 + 1] += d * mid;
        } else {
            // Across columns: a triangle in the first, a trapezoid in each after.
            const float s = 1 / (x1 - x0);
            const float f0 = x0 - x0Floor;
            const float a0 = 0.5f * s * (1 - f0) * (1 - f0);
            const float f1 = x1 - x1Ceil + 1;
            const float am = 0.5f * s * f1 * f1;
            cells[i0] += d * a0;
            if (i1 == i0 + 2) {
                cells[i0 + 1] += d * (1 - a0 - am);
            } else {
                const float a1 = s * (1.5f - f0);
                cells[i0 + 1] += d * (a1 - a0);
                for (int i = i0 + 2; i < i1 - 1; ++i)
                    cells[i] += d * s;
                const float a2 = a1 + static_cast<float>(i1 - i0 - 3) * s;
                cells[i1 - 1] += d * (1 - a2 - am);
            }
            cells[i1] += d * am;
        }
        x = xNext;
    }
}

void CoverageFiller::FillRows(uint32_t color, uint32_t* pixels, int stride) {
    const int width = m_area.width;
    if (m_alpha.size() < static_cast<std::size_t>(m_cellStride))
        m_alpha.resize(m_cellStride);
    for (int y = 0; y < m_area.height; ++y) {
        float* cells = m_cells.data() + static_cast<std::size_t>(y) * m_cellStride;
        uint32_t* row = pixels + static_cast<std::size_t>(m_area.y + y) * stride + m_area.x;
        const int begin = m_touchedBegin[y], end = m_touchedEnd[y];
        if (y + kPrefetchRows < m_area.height) {
            const int ahead = y + kPrefetchRows;
            Prefetch(row + static_cast<std::size_t>(kPrefetchRows) * stride, m_touchedBegin[ahead],
                     std::min(m_touchedEnd[ahead], width));
        }
        if (begin >= end)
            continue;
        // Nothing is covered before the first touched cell, nor after the last.
        const int limit = std::min(end, width);
        RowAlpha(cells + begin, m_alpha.data(), limit - begin);
        pixel::BlendCoverage(row + begin, m_alpha.data(), limit - begin, color);
        std::fill(cells + begin, cells + end, 0.0f);
    }
}

}  // namespace bopli
