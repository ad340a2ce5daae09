#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A teleport mouth: a glowing violet ring with a swirl turning inside and sparks drifting
// out towards the exit (along the object's x).
class TeleportPainter : public ShapeRenderer {
public:
    TeleportPainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
