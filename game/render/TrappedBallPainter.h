#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

// A ball locked in a wooden cage, standing on y = -0.6. In "help" it hops, worried, waves
// and calls "HELP!"; in "hit" the cage bursts apart and the freed ball laughs and jumps.
class TrappedBallPainter : public ShapeRenderer {
public:
    static constexpr const char* kHelp = "help";
    static constexpr const char* kHit = "hit";
    static constexpr float kBallRadius = 0.36f;

    TrappedBallPainter();

    int m_skin = 0;  // 0: the skeleton's skin name, skin 3 when that is not a number

    void Fields(FieldVisitor& v) override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
