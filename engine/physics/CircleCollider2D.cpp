/*
 * Supplies a circle of the stored radius at the builder's origin, and refreshes the shapes
 * whenever the radius is set.
 */
#include "engine/physics/CircleCollider2D.h"

namespace bopli {

void CircleCollider2D::SetRadius(float radius) {
    m_radius = radius;
    RefreshShapes();
}

void CircleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("m_radius", m_radius);
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) {
    builder.AddCircle({}, m_radius);
}

}  // namespace bopli
