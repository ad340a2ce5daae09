#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// The glow around the ball while its magnet pulls coins in: a soft disc and two arcs turning
// around it. It goes on the ball's magnet child, so it shows exactly while the magnet does.
class MagnetAuraPainter : public ShapeRenderer {
public:
    float m_radius = 0.85f;

    MagnetAuraPainter();

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
