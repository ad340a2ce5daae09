/*
 * Drives a boss that jumps at the ball and then stands stunned. WaitingJump counts and makes one
 * jump, OnJumpComplete chooses another jump or the stun, and StartStun exposes the weak spot for
 * m_timeStun before the jumps resume.
 */
#include "game/objects/ObjectBoss1.h"

#include "engine/tween/Tweens.h"
#include "game/core/GameController.h"

namespace bopli {

void ObjectBoss1::StartAttack() {
    m_countJump = 0;
    StartRoutine(WaitingJump());
}

Routine ObjectBoss1::WaitingJump() {
    ShowWeakSpot(false);
    m_countJump += 1;
    SetAnimation(ANIM_IDLE, true);
    co_await WaitForSeconds{kPauseBeforeJump};
    SetAnimation(ANIM_JUMP, false);
    // The landing point is fixed at take-off, so the ball can move away during the jump.
    const Vector3 at = transform().position();
    Tweens::Jump(transform(), {at.x + StepTowardsBall(), at.y, 0}, kJumpPower, 1, kJumpTime)
        .SetEase(Ease::Linear)
        .OnComplete([this] { OnJumpComplete(); });
    GameController::ShakeCamera();
}

void ObjectBoss1::OnJumpComplete() {
    GameController::ShakeCamera();
    // The jump is a tween, which StopAllRoutines does not cover, so the landing has to check for
    // itself whether the fight goes on.
    if (m_frozen || m_dead)
        return;
    if (m_countJump >= kJumpsBeforeStun)
        StartRoutine(StartStun());
    else
        StartRoutine(WaitingJump());
}

Routine ObjectBoss1::StartStun() {
    m_countJump = 0;
    ShowWeakSpot(true);
    SetAnimation(ANIM_STUN, true);
    co_await WaitForSeconds{m_timeStun};
    StartRoutine(WaitingJump());
}

}  // namespace bopli
