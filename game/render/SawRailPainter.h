#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// The track of ObjectSaw along its path: a dark groove with bolts at the turning points, so
// that the player sees where the blade will go.
class SawRailPainter : public ShapeRenderer {
public:
    SawRailPainter();

    void Start() override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
