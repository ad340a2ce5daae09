#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace bopli {

// Strokes a polyline through its points: in the object's local space, or, with
// useWorldSpace, in world coordinates regardless of the object's transform.
class LineRenderer : public Renderer {
public:
    const std::vector<Vector2>& points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points) { m_points = std::move(points); }
    float width() const { return m_style.width; }
    void SetWidth(float width) { m_style.width = width; }
    const Color& color() const { return m_style.color; }
    void SetColor(Color color) { m_style.color = color; }
    bool loop() const { return m_style.closed; }
    void SetLoop(bool loop) { m_style.closed = loop; }
    void SetJoin(LineJoin join) { m_style.join = join; }
    void SetCap(LineCap cap) { m_style.cap = cap; }
    const StrokeStyle& style() const { return m_style; }
    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }

    void Draw(DrawList& list, const RenderContext& context) override;
    void Fields(FieldVisitor& v) override;

private:
    std::vector<Vector2> m_points;
    StrokeStyle m_style{.width = 0.1f};
    bool m_useWorldSpace = false;
};

}  // namespace bopli
