/*
 * Computes the bounds of a transformed rect, tests rects for overlap (as RenderContext::IsVisible
 * does for culling) and merges two rects.
 */
#pragma once

#include <algorithm>

#include "engine/core/Affine2.h"
#include "engine/render/Sprite.h"

namespace bopli {

// The axis-aligned bounds of a rect mapped through a transform.
inline Rect TransformBounds(const Affine2& m, const Rect& r) {
    const Vector2 corners[] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                               m.Apply({r.x, r.y + r.height}),
                               m.Apply({r.x + r.width, r.y + r.height})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    for (Vector2 p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

inline bool Overlaps(const Rect& a, const Rect& b) {
    // Touching edges count: {0, 0, 1, 1} and {1, 0, 1, 1} overlap.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

// A zero-sized rect still counts as a point: {0, 0, 0, 0} with {5, 5, 1, 1} gives {0, 0, 6, 6}.
inline Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width);
    const float y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace bopli
