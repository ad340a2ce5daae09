#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A pressure plate (ObjectSwitchPress): a steel tray in the ground, and the button that
// sinks into it, amber while up and green while pressed.
class PressPlatePainter : public ShapeRenderer {
public:
    enum class Part { Tray, Button };

    explicit PressPlatePainter(Part part = Part::Tray);

    Part m_part;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
