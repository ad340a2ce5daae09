/*
 * Lowers the health by m_healthReduce when the ball enters; staying inside costs nothing more
 * here.
 */
#include "game/objects/ObjectMonsterStatic.h"

#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectMonsterStatic::OnTriggerEnter2D(Collider2D& other) {
    if (LevelObjects::IsPlayer(other))
        GameController::UpdateHealth(-m_healthReduce);
}

}  // namespace bopli
