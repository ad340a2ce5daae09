#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A spike strip: a row of steel spikes on a dark rail, as wide as the strip's SizedSprite.
class FlaxPainter : public ShapeRenderer {
public:
    FlaxPainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
