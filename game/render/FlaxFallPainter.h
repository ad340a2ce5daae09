#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A falling spike: a rocky cap with a long steel spike pointing down to its tip at y -0.6.
class FlaxFallPainter : public ShapeRenderer {
public:
    FlaxFallPainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
