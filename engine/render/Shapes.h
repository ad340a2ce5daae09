#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Math.h"

// Signed distances to simple shapes, for painting anti-aliased pictures in software: negative
// inside, positive outside, in the units of the point (pixels on a canvas).
namespace bopli::shapes {

inline float Circle(Vector2 p, Vector2 centre, float radius) {
    return Vector2::Distance(p, centre) - radius;
}

// Close to the true distance near the outline, which is all anti-aliasing needs.
inline float Ellipse(Vector2 p, Vector2 centre, Vector2 radii) {
    const Vector2 q = p - centre;
    const float k =
        std::sqrt((q.x * q.x) / (radii.x * radii.x) + (q.y * q.y) / (radii.y * radii.y));
    return (k - 1) * std::min(radii.x, radii.y);
}

// A stroke of half-width `halfWidth` along the circle arc from angle `from` to `to` (radians,
// counter-clockwise in the point's axes).
inline float Arc(Vector2 p, Vector2 centre, float radius, float from, float to, float halfWidth) {
    const Vector2 q = p - centre;
    float angle = std::atan2(q.y, q.x);
    while (angle < from)
        angle += 2 * kPi;
    if (angle <= to)
        return std::fabs(q.Length() - radius) - halfWidth;
    const Vector2 a = centre + Vector2{std::cos(from), std::sin(from)} * radius;
    const Vector2 b = centre + Vector2{std::cos(to), std::sin(to)} * radius;
    return std::min(Vector2::Distance(p, a), Vector2::Distance(p, b)) - halfWidth;
}

// A closed polygon (any winding, may be concave).
inline float Polygon(Vector2 p, std::span<const Vector2> vertices) {
    float best = 1e30f;
    bool inside = false;
    for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const Vector2 a = vertices[j];
        const Vector2 b = vertices[i];
        const Vector2 edge = b - a;
        const float t = Clamp01(Vector2::Dot(p - a, edge) / edge.LengthSquared());
        best = std::min(best, Vector2::Distance(p, a + edge * t));
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * edge.x)
            inside = !inside;
    }
    return inside ? -best : best;
}

inline float Intersect(float a, float b) {
    return std::max(a, b);
}
inline float Unite(float a, float b) {
    return std::min(a, b);
}
inline float Subtract(float from, float cut) {
    return std::max(from, -cut);
}

}  // namespace bopli::shapes
