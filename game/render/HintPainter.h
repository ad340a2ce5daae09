#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A level hint: a glowing light bulb bobbing in a bubble above the hint's centre.
class HintPainter : public ShapeRenderer {
public:
    HintPainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
