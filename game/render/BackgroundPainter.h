#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// The sky behind a level: a gradient, a sun, drifting clouds and two layers of rolling hills.
// Drawn for the design view (kDesignHalfHeight units above and below the camera) at scale 1;
// the level camera scales the object with its zoom. The drawing is centred on the main
// camera wherever the object is and always covers the whole view; clouds and hills slide at
// a fraction of the camera's motion (parallax).
class BackgroundPainter : public ShapeRenderer {
public:
    static constexpr float kDesignHalfHeight = 4.21875f;

    BackgroundPainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
