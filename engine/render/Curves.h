#pragma once

#include <vector>

#include "engine/core/Affine2.h"

namespace bopli {

// Segments for an arc of this on-screen radius, so that no chord strays more than a quarter
// pixel from the curve.
int ArcSegments(float pixelRadius, float sweepRadians);

// Appends segments + 1 points of an elliptic arc (radians, counter-clockwise from +x in the
// ellipse's space), mapped through the transform.
void AppendArc(std::vector<Vector2>& out, const Affine2& transform, Vector2 center, Vector2 radii,
               float startRadians, float sweepRadians, int segments);

}  // namespace bopli
