#pragma once

#include "engine/core/Component.h"

namespace bopli {

// Holds a lever arm at the end of its swing that it leans towards, firmly enough that the
// arm stays put and softly enough that the ball pushes it over: the arm's hinge motor drives
// it away from the middle of its limits.
class LeverDetent : public Component {
public:
    static constexpr float kSpeed = 240;  // degrees per second
    static constexpr float kTorque = 150;

    void FixedUpdate() override;
};

}  // namespace bopli
