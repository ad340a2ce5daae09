/*
 * Adds one to the treasure key count when the pickup is collected.
 */
#include "game/objects/ObjectKeySpecial.h"

#include "game/core/GameController.h"

namespace bopli {

void ObjectKeySpecial::Collected() {
    GameController::UpdateKeyTreasure(1);
}

}  // namespace bopli
