/*
 * Builds a rectangle from its size as a four-corner polygon, and refreshes the shapes whenever the
 * size is set.
 */
#include "engine/physics/BoxCollider2D.h"

namespace bopli {

void BoxCollider2D::SetSize(Vector2 size) {
    m_size = size;
    RefreshShapes();
}

void BoxCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("m_size", m_size);
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) {
    // A size of (2, 1) gives corners at ±1 and ±0.5.
    Vector2 h = m_size * 0.5f;
    const Vector2 corners[] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    builder.AddPolygon(corners);
}

}  // namespace bopli
