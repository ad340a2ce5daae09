/*
 * Runs the shooting cycle as a loop between a coroutine and animation callbacks. ScheduleShoot
 * rests and then starts the attack, OnEvent fires the bullet at the attack's marker, and
 * OnComplete schedules the next round. Armed() is asked at each of these steps, so a subclass that
 * answers false lets the cycle run out.
 */
#include "game/objects/MonsterShooter.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/PointEffector2D.h"
#include "game/objects/ObjectMonsterFireBullet.h"

namespace bopli {

void MonsterShooter::Start() {
    if (m_animation) {
        Listen(m_animation->state().completeEvent, this, &MonsterShooter::OnComplete);
        Listen(m_animation->state().eventEvent, this, &MonsterShooter::OnEvent);
    }
    StartRoutine(ScheduleShoot());
}

Routine MonsterShooter::ScheduleShoot() {
    if (m_animation)
        m_animation->state().SetAnimation(0, RestAnimation(), true);
    co_await WaitForSeconds{m_timeShoot};
    if (m_animation && Armed())
        m_animation->state().SetAnimation(0, kAnimationAttack, false);
}

void MonsterShooter::OnEvent(const TrackEntry& entry, const std::string& name) {
    if (entry.name() == kAnimationAttack && name == kEventAttackReady && Armed())
        Shoot();
}

void MonsterShooter::OnComplete(const TrackEntry& entry) {
    // The looping rest animation completes too, again and again; without the name check each loop
    // would start another routine.
    if (entry.name() == kAnimationAttack && Armed())
        StartRoutine(ScheduleShoot());
}

void MonsterShooter::Shoot() {
    FireBullet(gameObject(), m_bullet, m_damage, m_bulletSpeed, BulletForce());
}

void MonsterShooter::FireBullet(GameObject& shooter, const Prefab& bullet, int damage, float speed,
                                std::optional<float> force) {
    if (!bullet)
        return;
    Transform* parent = shooter.transform().parent();
    GameObject& copy =
        shooter.scene().Instantiate(bullet, parent ? &parent->gameObject() : nullptr);
    // With no force given, the bullet keeps the one its prefab set.
    if (force) {
        if (auto* effector = copy.GetComponent<PointEffector2D>())
            effector->SetForceMagnitude(*force);
    }
    if (auto* flight = copy.GetComponent<ObjectMonsterFireBullet>())
        flight->Init(damage, speed);
    copy.SetActive(true);
}

}  // namespace bopli
