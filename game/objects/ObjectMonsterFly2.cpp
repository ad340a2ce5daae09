/*
 * Lowers the health by m_healthReduce when the ball enters its trigger; the movement comes
 * entirely from PathFollower, whose fields are listed first.
 */
#include "game/objects/ObjectMonsterFly2.h"

#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectMonsterFly2::Fields(FieldVisitor& v) {
    PathFields(v);
    v.Field("m_healthReduce", m_healthReduce);
}

void ObjectMonsterFly2::OnTriggerEnter2D(Collider2D& other) {
    if (LevelObjects::IsPlayer(other))
        GameController::UpdateHealth(-m_healthReduce);
}

}  // namespace bopli
