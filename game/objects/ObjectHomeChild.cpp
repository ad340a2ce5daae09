/*
 * Filters trigger contacts down to the player and passes them on as a shared static event, so it
 * needs no reference to the home.
 */
#include "game/objects/ObjectHomeChild.h"

#include "game/objects/LevelObjects.h"
#include "game/objects/ObjectHome.h"

namespace bopli {

void ObjectHomeChild::OnTriggerEnter2D(Collider2D& other) {
    if (LevelObjects::IsPlayer(other))
        ObjectHome::areaEvent.Raise(true);
}

void ObjectHomeChild::OnTriggerExit2D(Collider2D& other) {
    if (LevelObjects::IsPlayer(other))
        ObjectHome::areaEvent.Raise(false);
}

}  // namespace bopli
