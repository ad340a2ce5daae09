/*
 * Breaks the spike on its first solid contact: it hurts the ball if hit, leaves an effect and
 * destroys the whole spike, not just the tip.
 */
#include "game/objects/ObjectFlaxFallChild.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/ObjectFlaxFall.h"

namespace bopli {

void ObjectFlaxFallChild::OnTriggerEnter2D(Collider2D& other) {
    // Trigger areas (coins, stars, zones) are no obstacle to a falling spike.
    if (m_stop || !m_flax || !m_flax->IsFall() || other.isTrigger())
        return;
    m_stop = true;
    if (LevelObjects::IsPlayer(other))
        LevelObjects::Hurt(m_flax->m_healthReduce);
    GameObject& spike = m_flax->gameObject();
    if (m_effectDead) {
        // The effect goes beside the spike, not under it, or it would be destroyed with it.
        GameObject* parent =
            spike.transform().parent() ? &spike.transform().parent()->gameObject() : nullptr;
        GameObject& effect = spike.scene().Instantiate(m_effectDead, parent);
        effect.transform().SetPosition(transform().position());
    }
    GameObject::Destroy(&spike);
}

}  // namespace bopli
