#include "game/objects/MonsterShooter.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/PointEffector2D.h"
#include "game/objects/ObjectMonsterFireBullet.h"

namespace bopli {

void MonsterShooter::Start() {
    if (m_animation) {
        m_animation->state().completeEvent.Add(this, &MonsterShooter::OnComplete);
        m_animation->state().eventEvent.Add(this, &MonsterShooter::OnEvent);
    }
    StartRoutine(ScheduleShoot());
}

void MonsterShooter::OnDestroy() {
    if (m_animation) {
        m_animation->state().completeEvent.Remove(this, &MonsterShooter::OnComplete);
        m_animation->state().eventEvent.Remove(this, &MonsterShooter::OnEvent);
    }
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
    if (entry.name() == kAnimationAttack && Armed())
        StartRoutine(ScheduleShoot());
}

void MonsterShooter::Shoot() {
    if (!m_bullet)
        return;
    Transform* parent = transform().parent();
    GameObject& copy =
        gameObject().scene().Instantiate(m_bullet, parent ? &parent->gameObject() : nullptr);
    if (const std::optional<float> force = BulletForce()) {
        if (auto* effector = copy.GetComponent<PointEffector2D>())
            effector->SetForceMagnitude(*force);
    }
    if (auto* bullet = copy.GetComponent<ObjectMonsterFireBullet>())
        bullet->Init(m_damage, m_bulletSpeed);
    copy.SetActive(true);
}

}  // namespace bopli
