#pragma once

#include <vector>

#include "engine/render/PolygonMesh.h"
#include "engine/render/ShapeRenderer.h"
#include "game/core/World.h"

namespace bopli {

struct TerrainLook;

// Solid ground in the look of its world (TerrainLook): the outline of the object's
// PolygonCollider2D (else its BoxCollider2D) filled with a gradient, pebbles and strata or
// bricks, an ink outline, and a surface (grass, sand, snow, stone) with tufts and a few props
// along the edges that face upwards. The drawing is rebuilt when the outline changes (checked
// once a frame, before drawing).
class TerrainPainter : public ShapeRenderer {
public:
    explicit TerrainPainter(World world = World::Meadow);

    // The surface covers edges whose outward normal points at most this far from straight up.
    static constexpr float kGrassMaxSlopeDegrees = 62;

    void Start() override;
    void LateUpdate() override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;

private:
    struct Pebble {
        Vector2 at;
        Vector2 radii;
        float shade;
    };
    struct Tuft {
        Vector2 at;
        Vector2 up;
        float height;
        int prop;  // -1: a tuft, else a prop of this variant
    };

    std::vector<Vector2> CurrentOutline() const;
    void Rebuild(std::vector<Vector2> outline);
    void PlaceGrass();
    void PlaceDetails();
    void PlaceBricks(Vector2 site, int salt);
    void PaintDetails(DrawList& list) const;
    void PaintSurface(DrawList& list) const;

    const TerrainLook* m_look;
    std::vector<Vector2> m_source;   // the collider outline the drawing was built from
    std::vector<Vector2> m_outline;  // counter-clockwise
    PolygonMesh m_mesh;
    std::vector<std::vector<Vector2>> m_grass;  // the surface line of each run of top edges
    std::vector<Tuft> m_tufts;
    std::vector<std::vector<Vector2>> m_tuftOutlines;
    std::vector<Pebble> m_pebbles;  // or bricks: `radii` their half size
    std::vector<std::vector<Vector2>> m_strata;
};

}  // namespace bopli
