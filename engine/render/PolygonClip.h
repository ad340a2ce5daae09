#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace bopli {

// The part of a polygon (any winding, may be concave) inside a convex polygon (any winding),
// by Sutherland-Hodgman: pictures clipped to a round body.
std::vector<Vector2> ClipToConvex(std::span<const Vector2> subject,
                                  std::span<const Vector2> convex);

// The outline of a circle, fine enough at its size that no chord strays a quarter pixel from
// it when drawn one unit to the pixel.
std::vector<Vector2> CircleOutline(Vector2 centre, float radius);

}  // namespace bopli
