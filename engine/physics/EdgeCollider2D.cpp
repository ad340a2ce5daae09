/*
 * Stores the polyline's points and hands them to the builder; SetPoints replaces them and
 * refreshes the fixtures if there are any.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace bopli {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    m_points = std::move(points);
    RefreshShapes();
}

void EdgeCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("m_points", m_points);
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) {
    builder.AddPolyline(m_points);
}

}  // namespace bopli
