#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace bopli {

// Twice the signed area: positive when the points run counter-clockwise (y up).
float SignedArea2(std::span<const Vector2> polygon);

// Convex in either winding and winding once (collinear points allowed).
bool IsConvex(std::span<const Vector2> polygon);

// Splits a simple polygon (either winding, no holes) into triangles by ear clipping and
// appends their index triples. Self-intersecting outlines still get n - 2 triangles, though
// not a meaningful fill. Returns false for fewer than three points, or when no ear is left to
// clip; the rest is then appended as a fan, so something is still drawn.
bool Triangulate(std::span<const Vector2> polygon, std::vector<uint32_t>& triangles);

}  // namespace bopli
