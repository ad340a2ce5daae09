/*
 * Follows its path and hurts the ball on contact until Dead ends both. m_dead is set before the
 * other steps, so contact during the death animation costs nothing and a second call does nothing.
 */
#include "game/objects/ObjectMonsterFly1.h"

#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/MonsterDeath.h"

namespace bopli {

void ObjectMonsterFly1::Fields(FieldVisitor& v) {
    PathFields(v);
    v.Field("m_healthReduce", m_healthReduce);
}

void ObjectMonsterFly1::OnTriggerEnter2D(Collider2D& other) {
    if (!m_dead && LevelObjects::IsPlayer(other))
        GameController::UpdateHealth(-m_healthReduce);
}

void ObjectMonsterFly1::Dead() {
    if (m_dead)
        return;
    m_dead = true;
    StopPath();
    MonsterDeath::Begin(gameObject(), m_effector, m_collider, m_body);
    MonsterDeath::PlayDeadThenRemove(m_animation, m_effectDead, gameObject());
}

}  // namespace bopli
