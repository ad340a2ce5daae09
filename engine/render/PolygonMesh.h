#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Color.h"

namespace bopli {

// A filled outline triangulated once, for shapes drawn every frame (terrain, hills):
//   m_mesh = PolygonMesh::FromOutline(points);          // in Start
//   list.FillMesh(m_mesh, color);                       // in Paint
struct PolygonMesh {
    std::vector<Vector2> outline;
    std::vector<uint32_t> triangles;  // index triples into the outline
    std::vector<Color> colors;        // per outline point, or empty: one colour

    static PolygonMesh FromOutline(std::vector<Vector2> outline, std::vector<Color> colors = {});
};

}  // namespace bopli
