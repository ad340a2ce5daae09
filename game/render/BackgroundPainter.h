#pragma once

#include "engine/render/ShapeRenderer.h"
#include "game/core/World.h"

namespace bopli {

// The backdrop behind a level, in the look of its world (see WorldBackdrops.h): the meadow's
// sky, sun, drifting clouds and rolling hills, the canyon's mesas, the snow's peaks and flakes,
// the caves' vault and crystals, the castle's dusk and battlements. Drawn for the design view
// (kDesignHalfHeight units above and below the camera) at scale 1; the level camera scales the
// object with its zoom. The drawing is centred on the main camera wherever the object is and
// always covers the whole view; the scenery slides at a fraction of the camera's motion
// (parallax).
class BackgroundPainter : public ShapeRenderer {
public:
    static constexpr float kDesignHalfHeight = 4.21875f;

    explicit BackgroundPainter(World world = World::Meadow);

    World m_world;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
