#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// Elevators: the shaft of an ObjectElevator (two rails up to its height, with a pulley on
// top), and the moving platform of an elevator floor or a path elevator, sized to its solid
// box, with hazard stripes along its edge.
class ElevatorPainter : public ShapeRenderer {
public:
    enum class Part { Shaft, Platform };

    explicit ElevatorPainter(Part part = Part::Platform);

    Part m_part;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
