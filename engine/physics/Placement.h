#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsMath.h"

namespace bopli {

class Transform;

// Where an object is in the world, found in one walk up its ancestors without
// trigonometry for unrotated ones: the physics sync reads this for every collider and
// body each step.
struct Placement {
    Pose2D pose;          // world position and rotation
    Vector2 scale;        // lossy scale
    uintptr_t hierarchy;  // changes whenever the chain of ancestors does

    static Placement Of(const Transform& t);
};

}  // namespace bopli
