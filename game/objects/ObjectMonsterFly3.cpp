/*
 * Joins two behaviours, shooting from MonsterShooter and moving from PathFollower, and ends both
 * on death. Start has to start each of them, since this override replaces the shooter's own. Dead
 * sets m_dead first, which turns Armed() false and stops contact damage, then halts the path and
 * removes the monster without waiting for an animation to complete.
 */
#include "game/objects/ObjectMonsterFly3.h"

#include "engine/anim/SkeletonAnimation.h"
#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/MonsterDeath.h"

namespace bopli {

void ObjectMonsterFly3::Fields(FieldVisitor& v) {
    PathFields(v);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_damage", m_damage);
}

void ObjectMonsterFly3::Start() {
    MonsterShooter::Start();
    StartPath(transform());
}

void ObjectMonsterFly3::OnDestroy() {
    StopPath();
}

void ObjectMonsterFly3::OnTriggerEnter2D(Collider2D& other) {
    if (!m_dead && LevelObjects::IsPlayer(other))
        GameController::UpdateHealth(-m_healthReduce);
}

void ObjectMonsterFly3::Dead() {
    if (m_dead)
        return;
    m_dead = true;
    StopPath();
    MonsterDeath::Begin(gameObject(), m_effector, m_collider, m_body);
    if (m_animation)
        m_animation->state().SetAnimation(0, MonsterDeath::kAnimationDead, false);
    PlayDead();
}

void ObjectMonsterFly3::PlayDead() {
    MonsterDeath::PlaceEffectAndRemove(m_effectDead, gameObject());
}

}  // namespace bopli
