/*
 * Takes m_healthReducee from the health when the ball enters its trigger, apart from the shooting
 * values m_damage and m_bulletSpeed, and leaves resting and firing to MonsterShooter.
 */
#include "game/objects/ObjectMonsterFire.h"

#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectMonsterFire::Fields(FieldVisitor& v) {
    v.Field("m_healthReducee", m_healthReducee);
    v.Field("m_damage", m_damage);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_bulletForce", m_bulletForce);
}

void ObjectMonsterFire::OnTriggerEnter2D(Collider2D& other) {
    if (LevelObjects::IsPlayer(other))
        GameController::UpdateHealth(-m_healthReducee);
}

}  // namespace bopli
