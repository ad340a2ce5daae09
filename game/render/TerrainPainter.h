#pragma once

#include <vector>

#include "engine/render/PolygonMesh.h"
#include "engine/render/ShapeRenderer.h"

namespace bopli {

// Solid ground: the outline of the object's PolygonCollider2D (else its BoxCollider2D) filled
// with an earthy gradient, pebbles and strata, an ink outline, and a grassy edge with tufts
// and a few flowers along the edges that face upwards. The drawing is rebuilt when the
// outline changes (checked once a frame, before drawing).
class TerrainPainter : public ShapeRenderer {
public:
    TerrainPainter();

    // Grass grows on edges whose outward normal points at most this far from straight up.
    static constexpr float kGrassMaxSlopeDegrees = 62;
    static constexpr float kGrassWidth = 0.26f;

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
        int kind;  // 0: grass blades, else a flower of that colour
    };

    std::vector<Vector2> CurrentOutline() const;
    void Rebuild(std::vector<Vector2> outline);
    void PlaceGrass();
    void PlaceDetails();

    std::vector<Vector2> m_source;   // the collider outline the drawing was built from
    std::vector<Vector2> m_outline;  // counter-clockwise
    PolygonMesh m_mesh;
    std::vector<std::vector<Vector2>> m_grass;  // the grass line of each run of top edges
    std::vector<Tuft> m_tufts;
    std::vector<std::vector<Vector2>> m_tuftOutlines;
    std::vector<Pebble> m_pebbles;
    std::vector<std::vector<Vector2>> m_strata;
};

}  // namespace bopli
