#pragma once

#include <string_view>

#include "engine/core/Result.h"

namespace bopli {

// The numbers that decide how the ball moves: its body and material, and the defaults of its
// controller. Content (content/ball.json) sets them; the values here are used without it.
struct BallTuning {
    float mass = 68.5f;
    float gravityScale = 3;
    float radius = 0.5f;
    float friction = 0.6f;
    float bounciness = 0;
    float linearDrag = 0;
    float angularDrag = 0.8f;
    float m_torque = 100;
    float m_maxVelocity = 20;
    float m_jumpForce = 60000;
    float m_maxForceVelocityY = 30;

    // A JSON object of numbers under the names above; keys left out keep their default, and
    // empty text gives the defaults. An unknown key, a value that is not a number a float holds, or
    // a mass or radius that is not positive is an error.
    static Result<BallTuning> Parse(std::string_view json);
};

}  // namespace bopli
