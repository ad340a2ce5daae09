/*
 * Adds one point when the star is collected.
 */
#include "game/objects/ObjectStar.h"

#include "game/core/GameController.h"

namespace bopli {

void ObjectStar::Collected() {
    GameController::UpdatePoint(1);
}

}  // namespace bopli
