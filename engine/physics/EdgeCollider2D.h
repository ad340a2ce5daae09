#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace bopli {

// An open polyline through the points (local space), solid from both sides. It has no
// area, so it adds no mass to a body.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points);

    void Fields(FieldVisitor& v) override;

protected:
    void BuildShapes(ShapeBuilder& builder) override;

private:
    std::vector<Vector2> m_points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace bopli
