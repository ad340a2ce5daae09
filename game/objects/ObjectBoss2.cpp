/*
 * Runs the boss's attack as a cycle in which each step starts the next. Jump tweens the body,
 * OnJumpComplete plays the attack animation, that animation's event fires the bullet, and its
 * completion starts StartStun, which waits and starts Jump again. StartAttack is therefore needed
 * only to enter the cycle. The steps share m_targetX, fixed at take-off, and m_jumping, which lets
 * Update turn the boss only in the air.
 */
#include "game/objects/ObjectBoss2.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/MonsterShooter.h"

namespace bopli {

void ObjectBoss2::Fields(FieldVisitor& v) {
    ObjectBoss::Fields(v);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_timeJump", m_timeJump);
}

void ObjectBoss2::Awake() {
    ObjectBoss::Awake();
    m_basePosY = transform().position().y;
    // The marker becomes a sibling of the boss, so neither the jump nor the mirroring in Update
    // carries it along.
    if (m_alert) {
        Transform* parent = transform().parent();
        m_alert->transform().SetParent(parent, true);
    }
}

void ObjectBoss2::StartAttack() {
    StartRoutine(Jump());
}

Routine ObjectBoss2::Jump() {
    ShowWeakSpot(false);
    SetAnimation(ANIM_IDLE, true);
    co_await WaitForSeconds{kPauseBeforeJump};
    SetAnimation(ANIM_JUMP, false);
    const Vector3 at = transform().position();
    // The landing x is settled here and kept in a member, because WaitingAlert reads it half a
    // jump later. A ball that moves on in the meantime doesn't change it.
    m_targetX = at.x + StepTowardsBall();
    Tweens::Jump(transform(), {m_targetX, at.y, 0}, kJumpPower, 1, m_timeJump)
        .SetEase(Ease::Linear)
        .OnComplete([this] { OnJumpComplete(); });
    GameController::ShakeCamera();
    StartRoutine(WaitingAlert());
    m_jumping = true;
}

Routine ObjectBoss2::WaitingAlert() {
    // With m_timeJump at 4 the marker appears after 2 seconds and stays until OnJumpComplete hides
    // it.
    co_await WaitForSeconds{m_timeJump / 2};
    if (m_alert) {
        m_alert->transform().SetPosition({m_targetX, m_basePosY + kAlertHeight, 0});
        m_alert->SetActive(true);
    }
}

void ObjectBoss2::Update() {
    if (!m_ball || m_dead || !m_jumping)
        return;
    const bool ballRight = m_ball->transform().position().x > transform().position().x;
    // Scale 1 is used for a ball to the left or exactly level in x, and -1 mirrors the boss. With
    // the boss at x 2 and the ball at x 5 the scale is -1.
    transform().SetLocalScale({ballRight ? -1.0f : 1.0f, 1, 1});
}

void ObjectBoss2::OnJumpComplete() {
    m_jumping = false;
    LevelObjects::Show(m_alert, false);
    GameController::ShakeCamera();
    // A boss frozen or dead on landing gets no attack animation here, and so neither the bullet
    // nor the stun that follow from it.
    if (!m_frozen && !m_dead)
        SetAnimation(ANIM_ATTACK, false);
}

void ObjectBoss2::OnAnimEvent(const TrackEntry& entry, const std::string& name) {
    // Both names must match, so an event of the same name in another animation fires nothing.
    if (entry.name() == ANIM_ATTACK && name == kEventAttackReady)
        Fire();
}

void ObjectBoss2::OnAnimComplete(const TrackEntry& entry) {
    // Only a finished attack of a living, unfrozen boss leads to the stun. Other completions, and
    // this one when dead or frozen, go to the base class.
    if (entry.name() == ANIM_ATTACK && !m_dead && !m_frozen)
        StartRoutine(StartStun());
    else
        ObjectBoss::OnAnimComplete(entry);
}

Routine ObjectBoss2::StartStun() {
    ShowWeakSpot(true);
    SetAnimation(ANIM_STUN, true);
    co_await WaitForSeconds{m_timeStun};
    StartRoutine(Jump());
}

void ObjectBoss2::Fire() {
    MonsterShooter::FireBullet(gameObject(), m_bullet, m_damage, m_bulletSpeed);
}

}  // namespace bopli
