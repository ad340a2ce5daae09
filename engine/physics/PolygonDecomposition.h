#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace bopli {

// Splits a simple polygon (either winding, convex or not) into convex pieces of at most
// maxVertices corners each, counter-clockwise: ear clipping, then merging neighbouring
// triangles while the union stays convex. Duplicate and collinear corners are dropped.
// Returns no pieces for a polygon without area; a self-intersecting polygon yields the
// pieces found before the clipping got stuck.
std::vector<std::vector<Vector2>> DecomposeConvex(std::span<const Vector2> polygon,
                                                  int maxVertices);

// Signed area: positive for counter-clockwise corners.
float SignedArea(std::span<const Vector2> polygon);

}  // namespace bopli
