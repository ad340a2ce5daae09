#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A level star: plump, golden, with a soft glow and a twinkle, gently pulsing.
class StarPainter : public ShapeRenderer {
public:
    static constexpr float kRadius = 0.45f;

    StarPainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
