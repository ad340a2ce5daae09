/*
 * Runs a pickup from its announcement in Start to its removal on the player's first touch, leaving
 * the report to the derived class's Collected.
 */
#include "game/objects/StarPickup.h"

#include "engine/core/GameObject.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/objects/CollectEffect.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void StarPickup::Fields(FieldVisitor& v) {
    v.Field("m_effect", m_effect);
}

void StarPickup::Start() {
    GameController::UpdateTarget(TargetType::Star);
    m_stop = false;
}

void StarPickup::OnTriggerEnter2D(Collider2D& other) {
    if (m_stop || !LevelObjects::IsPlayer(other))
        return;
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false, false);
    // Set before the effect and the report, so that a further touch returns at the check above and
    // the pickup counts once.
    m_stop = true;
    CollectEffect::Play(m_effect, m_effect, transform());
    Collected();
    GameObject::Destroy(&gameObject());
}

}  // namespace bopli
