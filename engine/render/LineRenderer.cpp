/*
 * Passes the stored points and stroke style to the draw list, and exposes the points, width,
 * closure and world-space flag to a field visitor.
 */
#include "engine/render/LineRenderer.h"

namespace bopli {

void LineRenderer::Draw(DrawList& list, const RenderContext&) {
    if (m_useWorldSpace && space() == DrawSpace::World)
        list.SetTransform({});
    list.StrokePolyline(m_points, m_style);
}

void LineRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("m_points", m_points);
    v.Field("m_width", m_style.width);
    v.Field("m_loop", m_style.closed);
    v.Field("m_useWorldSpace", m_useWorldSpace);
}

}  // namespace bopli
