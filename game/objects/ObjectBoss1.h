#pragma once

#include "game/objects/ObjectBoss.h"

namespace bopli {

// The first boss: jumps at the ball three times, each towards where the ball is at take-off
// and at most 5 units, and is then stunned with its weak spot shown.
class ObjectBoss1 : public ObjectBoss {
public:
    static constexpr const char* ANIM_JUMP = "jump_1";
    static constexpr float kJumpPower = 5;
    static constexpr float kJumpTime = 1;
    static constexpr int kJumpsBeforeStun = 3;

    int m_countJump = 0;

    Routine WaitingJump();
    Routine StartStun();
    void OnJumpComplete();

protected:
    void StartAttack() override;
};

}  // namespace bopli
