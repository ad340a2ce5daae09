/*
 * Takes m_healthReduce off the ball's health on entry to the trigger; colliders that aren't the
 * player's are ignored.
 */
#include "game/objects/ObjecPillar.h"

#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjecPillar::Fields(FieldVisitor& v) {
    v.Field("m_healthReduce", m_healthReduce);
}

void ObjecPillar::OnTriggerEnter2D(Collider2D& other) {
    if (LevelObjects::IsPlayer(other))
        LevelObjects::Hurt(m_healthReduce);
}

}  // namespace bopli
