#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

enum class Season { Spring, Summer, Autumn, Winter };

// One season's look of a floating island as wide as its parent's box collider: a grassy,
// sandy, leafy or snowy top over a rocky underside that tapers to a point, bobbing gently.
class IslandPainter : public ShapeRenderer {
public:
    explicit IslandPainter(Season season = Season::Spring);
    void Start() override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;

private:
    Season m_season;
    Vector2 m_size{4, 1};
};

}  // namespace bopli
