#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace bopli {

// A closed polygon through the points (local space, either winding). Concave outlines are
// split into convex pieces, one fixture each.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points);

    void Fields(FieldVisitor& v) override;

protected:
    void BuildShapes(ShapeBuilder& builder) override;

private:
    std::vector<Vector2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    std::vector<Vector2> m_splitPoints;  // the points m_pieces were made from
    std::vector<std::vector<Vector2>> m_pieces;
};

}  // namespace bopli
