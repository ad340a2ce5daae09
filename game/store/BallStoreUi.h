#pragma once

#include "game/store/MenuBall.h"

namespace bopli {

// The other menu balls: fewer gestures, and the ball keeps the animation it was made with
// until the first gesture.
class BallStoreUi : public MenuBall {
public:
    void Start() override;
};

}  // namespace bopli
