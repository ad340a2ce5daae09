#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A lever (ObjectSwitch): its base, a dome on the ground with a lamp showing on or off; its
// arm, a steel shaft from the hinge with a red knob; and its icon, a dial needle that turns
// with the arm.
class LeverPainter : public ShapeRenderer {
public:
    enum class Part { Base, Arm, Icon };

    explicit LeverPainter(Part part = Part::Base);

    Part m_part;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
