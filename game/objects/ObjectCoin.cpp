/*
 * Collects a coin on contact with the player and draws it towards a magnet area that has touched
 * it. The trigger handler only stores the magnet as m_target, and Update does the flying from then
 * on. m_stop marks the coin as taken and shuts off both paths.
 */
#include "game/objects/ObjectCoin.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/objects/CollectEffect.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectCoin::Fields(FieldVisitor& v) {
    v.Field("m_effect", m_effect);
}

void ObjectCoin::Awake() {
    Listen(GameController::activeCoinEvent, this, &ObjectCoin::OnActive);
    m_stop = false;
}

void ObjectCoin::OnActive(bool active) {
    // The event's flag shows or hides the coin as a whole.
    gameObject().SetActive(active);
}

void ObjectCoin::Update() {
    GameObject* target = m_target.get();
    if (!target || m_stop)
        return;
    const Vector3 position = transform().position();
    // A share of the remaining distance makes the coin slow down as it nears: from 10 units away
    // it moves 1, then 0.9. It also follows a magnet that moves.
    transform().SetPosition(position + (target->transform().position() - position) * kApproach);
}

void ObjectCoin::OnTriggerEnter2D(Collider2D& other) {
    if (m_stop)
        return;
    // The first magnet is kept while it is set, so the sound doesn't repeat on later contacts.
    if (other.gameObject().CompareTag(GameConstant::TAG_MAGNET) && !m_target) {
        m_target = &other.gameObject();
        SoundManager::PlaySound3D(GameConstant::AUDIO_MAGNET, 5, false,
                                  other.transform().position().xy());
    }
    if (!LevelObjects::IsPlayer(other))
        return;
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN, false, false);
    // Set before the coin is counted, so another trigger call can't add it twice.
    m_stop = true;
    // The holder is the effect's parent node, or null when the effect or its parent is missing.
    GameObject* holder = m_effect && m_effect->transform().parent()
                             ? &m_effect->transform().parent()->gameObject()
                             : nullptr;
    CollectEffect::Play(m_effect, holder, transform());
    GameController::UpdateCoin(1);
    GameObject::Destroy(&gameObject());
}

}  // namespace bopli
