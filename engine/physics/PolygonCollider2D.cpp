/*
 * Feeds the outline to the shape builder as convex pieces, splitting it again only when the points
 * differ from those last split.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonDecomposition.h"

namespace bopli {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    m_points = std::move(points);
    RefreshShapes();
}

void PolygonCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("m_points", m_points);
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) {
    if (m_points != m_splitPoints) {
        m_splitPoints = m_points;
        m_pieces = DecomposeConvex(m_points, b2_maxPolygonVertices);
        float covered = 0;
        for (const auto& piece : m_pieces)
            covered += SignedArea(piece);
        // Pieces are counter-clockwise, so their areas add up as positive values. The outline may
        // have either winding, hence the absolute value; the 0.1 percent margin absorbs rounding.
        if (covered < 0.999f * std::abs(SignedArea(m_points)))
            Log::Warning("polygon collider of '{}' is not a simple polygon; parts are missing",
                         gameObject().name());
    }
    for (const auto& piece : m_pieces)
        builder.AddPolygon(piece);
}

}  // namespace bopli
