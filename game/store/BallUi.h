#pragma once

#include <string>

#include "game/store/MenuBall.h"

namespace bopli {

// The home screen's ball: idles and gestures until the home screen fixes one animation for
// good (laughing after a won level, sad after a lost one).
class BallUi : public MenuBall {
public:
    bool m_customAnim = false;

    // Loops `animation` for the rest of the ball's life; the idle cycle stops.
    void SetAnimation(const std::string& animation);

    void Start() override;
};

}  // namespace bopli
