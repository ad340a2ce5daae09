/*
 * Forwards each trigger exit from the zone to its teleport, which then stops ignoring that object.
 */
#include "game/objects/ObjectTeleportChild.h"

#include "engine/physics/Collider2D.h"
#include "game/objects/ObjectTeleport.h"

namespace bopli {

void ObjectTeleportChild::OnTriggerExit2D(Collider2D& other) {
    if (m_teleport)
        m_teleport->RemoveIgnore(&other.gameObject());
}

}  // namespace bopli
