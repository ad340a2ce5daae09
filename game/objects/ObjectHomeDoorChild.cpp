/*
 * Passes the ball's entry into the door's trigger on to the home, which is looked up on the parent
 * unless m_home is already set.
 */
#include "game/objects/ObjectHomeDoorChild.h"

#include "engine/core/GameObject.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/ObjectHome.h"

namespace bopli {

void ObjectHomeDoorChild::Awake() {
    if (m_home)
        return;
    if (Transform* parent = transform().parent())
        m_home = parent->gameObject().GetComponent<ObjectHome>();
}

void ObjectHomeDoorChild::OnTriggerEnter2D(Collider2D& other) {
    if (m_home && LevelObjects::IsPlayer(other))
        m_home->OnBump();
}

}  // namespace bopli
