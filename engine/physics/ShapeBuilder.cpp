/*
 * Maps collider geometry into the body's frame, filters out what Box2D would reject and appends
 * the rest to m_out. Points go through Map first and are welded and measured afterwards, so the
 * limits apply to the scaled size. A piece that fails a check adds nothing.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cstddef>

#include "engine/physics/PhysicsMath.h"

namespace bopli {

namespace {
// Box2D asserts on shorter edges and thinner polygons.
constexpr float kShapeBuilderMinEdge = 2.0f * b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

// Shoelace sum, closed by the modulo: 2 for a counter-clockwise unit square, -2 for a clockwise
// one.
float TwiceArea(const std::vector<b2Vec2>& v) {
    float twice = 0;
    for (std::size_t i = 0; i < v.size(); ++i)
        twice += b2Cross(v[i], v[(i + 1) % v.size()]);
    return twice;
}

// Drops points closer than kShapeBuilderMinEdge to a kept one: to any kept one for polygons (as
// Box2D welds them), to the previous one for polylines.
void Weld(std::vector<b2Vec2>& points, bool anyKept) {
    // Compacts in place; kept never passes i, so no unread point is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        bool unique = true;
        // For polylines j starts at the last kept point, so a line may return to an earlier place;
        // the max avoids wrapping below zero while nothing is kept. With a minimum of 0.01, x
        // values 0, 0.006 and 0.012 keep 0 and 0.012.
        for (std::size_t j = anyKept ? 0 : std::max<std::size_t>(kept, 1) - 1; j < kept; ++j)
            unique = unique && b2DistanceSquared(points[i], points[j]) >
                                   kShapeBuilderMinEdge * kShapeBuilderMinEdge;
        if (unique)
            points[kept++] = points[i];
    }
    points.resize(kept);
}
}  // namespace

b2Vec2 ShapeBuilder::Map(Vector2 local) const {
    // The offset is added before the frame, so it scales and turns with the collider.
    return ToB2(m_frame.Apply(local + m_offset));
}

void ShapeBuilder::AddCircle(Vector2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = Map(center);
    circle.m_radius = radius * m_frame.RadiusScale();
    if (circle.m_radius > b2_linearSlop)
        m_out.emplace_back(circle);
}

void ShapeBuilder::AddPolygon(std::span<const Vector2> corners) {
    std::vector<b2Vec2> mapped;
    for (Vector2 p : corners)
        mapped.push_back(Map(p));
    Weld(mapped, true);
    const int count = static_cast<int>(mapped.size());
    // Counted after welding, which can turn a quad into a triangle. The absolute value accepts
    // mirrored scales, which reverse the winding; Set orders the corners itself.
    if (count < 3 || count > b2_maxPolygonVertices || std::abs(TwiceArea(mapped)) < 2 * kMinArea)
        return;
    b2PolygonShape polygon;
    polygon.Set(mapped.data(), count);
    m_out.emplace_back(polygon);
}

void ShapeBuilder::AddPolyline(std::span<const Vector2> points) {
    std::vector<b2Vec2> v;
    for (Vector2 p : points)
        v.push_back(Map(p));
    Weld(v, false);
    const std::size_t n = v.size();
    if (n < 2)
        return;
    // Past the ends the ghosts carry the first and last segments straight on.
    auto at = [&](std::ptrdiff_t i) {
        if (i < 0)
            return 2.0f * v[0] - v[1];
        if (i >= static_cast<std::ptrdiff_t>(n))
            return 2.0f * v[n - 1] - v[n - 2];
        return v[static_cast<std::size_t>(i)];
    };
    for (std::ptrdiff_t i = 0; i + 1 < static_cast<std::ptrdiff_t>(n); ++i) {
        b2EdgeShape forward, backward;
        forward.SetOneSided(at(i - 1), at(i), at(i + 1), at(i + 2));
        // The same four points reversed, which flips the normal to the other side. In all, n
        // points give 2(n - 1) edges.
        backward.SetOneSided(at(i + 2), at(i + 1), at(i), at(i - 1));
        m_out.emplace_back(forward);
        m_out.emplace_back(backward);
    }
}

}  // namespace bopli
