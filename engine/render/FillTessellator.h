#pragma once

#include <span>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace bopli {

// Fills outlines given in output pixels. Edges are feathered over one pixel centred on the
// outline, so shapes keep their size and look smooth without multisampling.
class FillTessellator {
public:
    explicit FillTessellator(MeshBuilder& mesh) : m_mesh(mesh) {}

    // triangles: index triples into the outline, or empty for a convex outline. colors: one
    // per point, or a single one for the whole shape.
    void Fill(std::span<const Vector2> outline, std::span<const uint32_t> triangles,
              std::span<const Color32> colors);
    // Covers the area except a disc.
    void FillOutsideCircle(Vector2 center, float radius, const IntRect& area, Color32 color);
    // An unfeathered rect of whole pixels.
    void FillRect(const IntRect& rect, Color32 color);

private:
    MeshBuilder& m_mesh;
    std::vector<Vector2> m_normals;  // of the edge after each vertex
    std::vector<Vector2> m_before;   // of the edge before each vertex
};

// Triangles over a convex ring of count vertices (every stride-th from first), as a zigzag
// of chords from the vertex at start: with start on top, each triangle covers a band of rows,
// which scan-converts faster than a fan of slivers.
void AddConvexTriangles(MeshBuilder& mesh, uint32_t first, uint32_t count, uint32_t stride = 1,
                        uint32_t start = 0);

}  // namespace bopli
