#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A spring on its base (the base's top at y -0.15): a red coil under a yellow pad that
// squashes and shoots up while the spring throws ("animation").
class SpringPainter : public ShapeRenderer {
public:
    SpringPainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
