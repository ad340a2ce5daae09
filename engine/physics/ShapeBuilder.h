#pragma once

#include <box2d/box2d.h>

#include <span>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ShapeFrame.h"

namespace bopli {

using ShapeData = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

// Turns a collider's local geometry into Box2D shapes in its body's frame. Degenerate
// pieces (no area, too short, zero scale) are dropped rather than handed to Box2D.
class ShapeBuilder {
public:
    ShapeBuilder(const ShapeFrame& frame, Vector2 offset, std::vector<ShapeData>& out)
        : m_frame(frame), m_offset(offset), m_out(out) {}

    void AddCircle(Vector2 center, float radius);
    // A convex polygon of at most b2_maxPolygonVertices corners.
    void AddPolygon(std::span<const Vector2> corners);
    // An open polyline, solid from both sides: per segment two one-sided edges, one each
    // way, with the neighbouring points as ghosts so that bodies slide over the joints.
    void AddPolyline(std::span<const Vector2> points);

private:
    b2Vec2 Map(Vector2 local) const;

    const ShapeFrame& m_frame;
    Vector2 m_offset;
    std::vector<ShapeData>& m_out;
};

}  // namespace bopli
