/*
 * Takes a key through two stages, each guarded by its own flag: m_stop for the pickup, m_active
 * for the use at a door. Pickup only deactivates the object, because OnActive has to show it
 * again; it is destroyed when its flight ends.
 */
#include "game/objects/ObjectKey.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/GamePlayScene.h"
#include "game/objects/CollectEffect.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectKey::Fields(FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_effect", m_effect);
}

void ObjectKey::Start() {
    m_stop = false;
    m_active = false;
    Listen(GameController::keyActiveEvent, this, &ObjectKey::OnActive);
}

void ObjectKey::OnDestroy() {
    // The flight's completion callback captures this, so the tween must not outlive the key.
    if (auto* tweens = Engine::Current().FindSystem<TweenManager>())
        tweens->Kill(&transform());
}

void ObjectKey::OnTriggerEnter2D(Collider2D& other) {
    if (m_stop || !LevelObjects::IsPlayer(other))
        return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_EAT_ITEM, 5, false, transform().position().xy());
    m_stop = true;
    gameObject().SetActive(false);
    // The callback carries its own copy of the key string, so it does not need this object when it
    // runs.
    CollectEffect::Play(m_effect, m_effect, transform(),
                        [key = m_key] { GameController::PickupKey(key); });
}

void ObjectKey::OnActive(std::string key, Vector2 position) {
    if (key != m_key || m_active)
        return;
    m_active = true;
    GameController::RemoveKey(m_key);
    // Without a HUD icon the flight starts from wherever the key already is.
    if (GameObject* icon = GamePlayScene::keyTarget.get()) {
        transform().SetPosition(icon->transform().position());
        transform().SetRotation(icon->transform().rotation());
    }
    gameObject().SetActive(true);
    Tweens::Move(transform(), {position.x, position.y, 0}, kFlightTime)
        .SetEase(Ease::OutQuad)
        .OnComplete([this] {
            // The door is triggered on arrival, before the key that holds m_key is destroyed.
            GameController::DoTrigger(m_key, true);
            GameObject::Destroy(&gameObject());
        });
}

void ObjectKey::TriggerKeys(std::vector<std::string>& raised, std::vector<std::string>&) const {
    raised.push_back(m_key);
}

}  // namespace bopli
