/*
 * Opens a two-part door once, in two separate steps. Contact with a player who has the key only
 * requests it through ActiveKey, and the opening itself waits for the trigger event with that key
 * in OnOpen. m_trigger limits the request to one and m_stop the opening to one. The colliders stay
 * on until the halves have finished sliding.
 */
#include "game/objects/ObjectDoorKey.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/MainModel.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

namespace {
void Disable(BoxCollider2D* collider) {
    if (collider)
        collider->SetEnabled(false);
}
}  // namespace

void ObjectDoorKey::Fields(FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_top", m_top);
    v.Field("m_bot", m_bot);
}

void ObjectDoorKey::Start() {
    m_stop = false;
    m_trigger = false;
    m_collider = gameObject().GetComponent<BoxCollider2D>();
    Listen(GameController::triggerEvent, this, &ObjectDoorKey::OnOpen);
}

void ObjectDoorKey::OnDestroy() {
    LevelObjects::KillTweens(&transform());
    // The halves have tweens of their own, whose callbacks use this object, so they are stopped
    // along with it.
    for (GameObject* half : {m_top, m_bot}) {
        if (half)
            LevelObjects::KillTweens(&half->transform());
    }
}

void ObjectDoorKey::OnTriggerStay2D(Collider2D& other) {
    // The call repeats while something stays in the trigger, so the cheap flags are tested first
    // and the key and the player after them.
    if (m_stop || m_trigger || !MainModel::HasKey(m_key) || !LevelObjects::IsPlayer(other))
        return;
    // Set before the request, so a later call of this handler can't ask again.
    m_trigger = true;
    GameController::ActiveKey(m_key, transform().position().xy());
}

void ObjectDoorKey::OnOpen(std::string key, bool) {
    // m_trigger isn't tested: an event with this key opens the door even if the door never asked
    // for it.
    if (key != m_key || m_stop)
        return;
    LevelObjects::StartLoop(m_sound, GameConstant::AUDIO_OBJECT_DOOR_SWITCH, kSoundDistance,
                            transform().position().xy());
    m_stop = true;
    if (m_top) {
        // The top half ends at local y 2.3 and the bottom one at -2.3, both after half a second.
        // The top's completion also ends the sound.
        Tweens::LocalMoveY(m_top->transform(), kOpenY, kOpenTime).OnComplete([this] {
            Disable(m_topCollider);
            LevelObjects::StopSound(m_sound);
        });
    }
    if (m_bot) {
        Tweens::LocalMoveY(m_bot->transform(), -kOpenY, kOpenTime).OnComplete([this] {
            Disable(m_botCollider);
            // The door's own collider goes with the bottom half, so the passage isn't free before
            // the slide is over.
            Disable(m_collider);
        });
    }
}

void ObjectDoorKey::CheckFields(std::vector<std::string>& problems) const {
    // Each half does part of the clean-up when it arrives: the top stops the sound and the bottom
    // releases the main collider.
    if (!m_top || !m_bot)
        problems.push_back("m_top, m_bot: the key door needs both halves");
}

void ObjectDoorKey::TriggerKeys(std::vector<std::string>&, std::vector<std::string>& heard) const {
    heard.push_back(m_key);
}

}  // namespace bopli
