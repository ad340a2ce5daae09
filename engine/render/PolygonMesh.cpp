/*
 * Takes over the outline and colours, makes the colour count match the points, then triangulates.
 */
#include "engine/render/PolygonMesh.h"

#include "engine/core/Log.h"
#include "engine/render/Triangulate.h"

namespace bopli {

PolygonMesh PolygonMesh::FromOutline(std::vector<Vector2> outline, std::vector<Color> colors) {
    PolygonMesh mesh{std::move(outline), {}, std::move(colors)};
    if (!mesh.colors.empty() && mesh.colors.size() != mesh.outline.size()) {
        Log::Warning("PolygonMesh: {} colours for {} points; using the first", mesh.colors.size(),
                     mesh.outline.size());
        // Extra colours are cut off and missing ones repeat the first: two colours for four points
        // become c0, c1, c0, c0.
        mesh.colors.resize(mesh.outline.size(), mesh.colors.front());
    }
    if (!Triangulate(mesh.outline, mesh.triangles) && mesh.outline.size() >= 3)
        Log::Warning("PolygonMesh: cannot triangulate an outline of {} points",
                     mesh.outline.size());
    return mesh;
}

}  // namespace bopli
