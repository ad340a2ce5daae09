#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/MeshBuilder.h"

namespace bopli {

struct PixelStroke {
    float width = 1;
    Color32 color;
    LineJoin join = LineJoin::Round;
    LineCap cap = LineCap::Round;
    bool closed = false;
    float miterLimit = 4;
};

// Strokes polylines given in output pixels, with feathered edges. Segments are quads; a join
// is either a shared miter section or a round or bevelled wedge on the outer side. Lines
// thinner than a pixel are drawn one pixel wide and fainter.
class StrokeTessellator {
public:
    explicit StrokeTessellator(MeshBuilder& mesh) : m_mesh(mesh) {}

    void Stroke(std::span<const Vector2> points, const PixelStroke& stroke);

private:
    // Four vertices across the line at p: outer edge, core, core, outer edge.
    uint32_t AddSection(Vector2 p, Vector2 offset);
    void Connect(uint32_t from, uint32_t to);
    // A disc sector around p from the unit direction `from`, turning by sweep radians (less
    // than a half turn, or exactly one or two).
    void AddFan(Vector2 p, Vector2 from, float sweep, int segments);
    // Feathers the flat end of a section inset half a pixel from the end point.
    void AddFlatEnd(uint32_t section, Vector2 end, Vector2 outward, Vector2 normal);
    // Sections and wedge at interior point i; returns the section the next segment starts at.
    uint32_t AddJoint(std::size_t i, uint32_t previous, const PixelStroke& stroke);
    uint32_t AddStartCap(LineCap cap);
    void AddEndCap(uint32_t previous, LineCap cap);
    // The miter offset at point i, if the join is a miter that fits the limit.
    bool MiterFits(std::size_t i, const PixelStroke& stroke, Vector2& offset) const;

    Vector2 Direction(std::size_t segment) const { return m_directions[segment]; }
    Vector2 Normal(std::size_t segment) const {
        const Vector2 d = m_directions[segment];
        return {-d.y, d.x};
    }

    MeshBuilder& m_mesh;
    std::vector<Vector2> m_points;
    std::vector<Vector2> m_directions;
    float m_half = 0;
    float m_core = 0;
    float m_fringe = 0;
    Color32 m_color;
    Color32 m_clear;
};

}  // namespace bopli
