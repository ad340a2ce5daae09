#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// The lasers: the projector (ObjectLaserProjecter), a housing with its lens to local up and
// a glow where the beam leaves, and the receiver (ObjectLaserReceiver), a target that lights
// up through its "open" animation and dims through "close".
class LaserPainter : public ShapeRenderer {
public:
    enum class Part { Projector, Receiver };

    explicit LaserPainter(Part part = Part::Projector);

    Part m_part;

    // 0 dark .. 1 lit, for a receiver's animation pose.
    static float ReceiverGlow(std::string_view animation, float progress);

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
