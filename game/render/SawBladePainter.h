#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// The blade of ObjectSaw: a steel disc with teeth, 0.7 in radius, spinning fast.
class SawBladePainter : public ShapeRenderer {
public:
    SawBladePainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
