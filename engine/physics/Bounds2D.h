/*
 * Stores a box as centre and half size, so the containment and overlap tests reduce to comparing
 * distances from the centre.
 */
#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace bopli {

// Axis-aligned box in world units.
struct Bounds2D {
    Vector2 center;
    Vector2 extents;  // half the size

    Vector2 size() const { return extents * 2.0f; }
    Vector2 min() const { return center - extents; }
    Vector2 max() const { return center + extents; }
    // Points on the edge count as inside.
    bool Contains(Vector2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x &&
               p.y >= center.y - extents.y && p.y <= center.y + extents.y;
    }

    // Boxes that touch overlap.
    bool Intersects(const Bounds2D& other) const {
        return std::abs(center.x - other.center.x) <= extents.x + other.extents.x &&
               std::abs(center.y - other.center.y) <= extents.y + other.extents.y;
    }

    // Corners (0, 0) and (4, 2) give centre (2, 1) and extents (2, 1). Swapped corners would give
    // negative extents, and such a box contains no point.
    static Bounds2D FromMinMax(Vector2 lower, Vector2 upper) {
        return {(lower + upper) * 0.5f, (upper - lower) * 0.5f};
    }
};

}  // namespace bopli
