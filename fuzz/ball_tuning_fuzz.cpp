// Fuzz target for the ball's tuning: what parses is a ball the physics can simulate, with every
// number finite and its mass and radius above 0.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/support/Fuzzing.h"
#include "game/core/BallTuning.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using bopli::fuzz::Check;
    const auto tuning = bopli::BallTuning::Parse(bopli::fuzz::AsText(data, size));
    if (!tuning.ok()) {
        Check(!tuning.error().empty(), "a refusal says why");
        return 0;
    }
    const bopli::BallTuning& t = tuning.value();
    for (float value :
         {t.mass, t.gravityScale, t.radius, t.friction, t.bounciness, t.linearDrag, t.angularDrag,
          t.m_torque, t.m_maxVelocity, t.m_jumpForce, t.m_maxForceVelocityY})
        Check(std::isfinite(value), "every number is finite");
    Check(t.mass > 0 && t.radius > 0, "mass and radius are above 0");
    return 0;
}
