/*
 * Intersects pixel rectangles and rounds float bounds to whole pixels, with sizes held at zero
 * where nothing is left.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace bopli {

IntRect IntRect::Intersect(const IntRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(right(), o.right()), y1 = std::min(bottom(), o.bottom());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

IntRect IntRect::Covering(float x0, float y0, float x1, float y1) {
    // Pixel i is covered when x0 <= i + 0.5 < x1.
    auto first = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    const float limit = 1 << 24;  // keeps the conversions defined
    x0 = std::clamp(x0, -limit, limit), x1 = std::clamp(x1, -limit, limit);
    y0 = std::clamp(y0, -limit, limit), y1 = std::clamp(y1, -limit, limit);
    // Bounds 0.5 to 2.5 give start 0 and end 2, so pixels 0 and 1; rects that meet at an edge
    // share no pixel.
    const int ix = first(x0), iy = first(y0);
    return {ix, iy, std::max(0, first(x1) - ix), std::max(0, first(y1) - iy)};
}

}  // namespace bopli
