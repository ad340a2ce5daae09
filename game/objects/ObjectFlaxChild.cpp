/*
 * Passes the ball's entry on as damage, read from the parent strip at the moment of the hit so
 * that a changed value counts.
 */
#include "game/objects/ObjectFlaxChild.h"

#include "engine/core/GameObject.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/ObjectFlax.h"

namespace bopli {

void ObjectFlaxChild::Awake() {
    if (Transform* parent = transform().parent())
        m_flax = parent->gameObject().GetComponent<ObjectFlax>();
}

void ObjectFlaxChild::OnTriggerEnter2D(Collider2D& other) {
    if (m_flax && LevelObjects::IsPlayer(other))
        LevelObjects::Hurt(m_flax->m_healthReduce);
}

}  // namespace bopli
