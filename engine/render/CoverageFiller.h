#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Geometry.h"

namespace bopli {

// Fills a closed outline of one colour by the exact area it covers of each pixel, the way font
// rasterizers do: every edge adds its signed area and cover to the cells of the rows it
// crosses, and a running sum along each row gives each pixel's coverage (nonzero winding,
// clamped to full). Runs of equal coverage are filled as one span, so each pixel of the shape
// is blended once and its edges are anti-aliased over about one pixel.
class CoverageFiller {
public:
    // outline in pixels; premultiplied colour; clip within the target of rows of stride pixels.
    void Fill(std::span<const Vector2> outline, uint32_t premultiplied, const IntRect& clip,
              uint32_t* pixels, int stride);

private:
    // An edge in cell coordinates, cut to the rows and columns of the cells; parts left of
    // them still add their cover.
    void AddEdge(Vector2 a, Vector2 b);
    // An edge within the cells' rows and columns.
    void AddLine(Vector2 a, Vector2 b);
    void FillRows(uint32_t color, uint32_t* pixels, int stride);

    std::vector<float> m_cells;  // all zero between fills
    // Per row, the first and one past the last cell an edge touched.
    std::vector<int> m_touchedBegin, m_touchedEnd;
    std::vector<uint32_t> m_alpha;  // one row's coverage
    IntRect m_area;                 // the pixels the cells stand for
    int m_cellStride = 0;           // columns plus two beyond the right edge
};

}  // namespace bopli
