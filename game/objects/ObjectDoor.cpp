/*
 * Toggles a sliding door on trigger events that carry its key. OnTrigger flips m_state at once and
 * calls Open or Close, and both hand the target height to Slide, which runs the sound and the
 * tween. Heights are counted from m_starPos.y, which Awake must settle before the first event. The
 * collider is switched on at the start of closing but off only at the end of opening.
 */
#include "game/objects/ObjectDoor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectDoor::Fields(FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_time", m_time);
    v.Field("m_distance", m_distance);
    v.Field("m_isOpen", m_isOpen);
    v.Field("m_maskInteraction", m_maskInteraction);
    v.Field("m_door", m_door);
}

void ObjectDoor::UpdateState() {
    // The renderer is looked up once and then reused.
    if (!m_sprite && m_door)
        m_sprite = m_door->GetComponent<Renderer>();
    if (m_sprite)
        m_sprite->SetMaskInteraction(m_maskInteraction);
    if (m_door)
        m_door->transform().SetLocalPosition(
            {m_door->transform().localPosition().x, m_starPos.y + (m_isOpen ? m_distance : 0), 0});
}

void ObjectDoor::Awake() {
    UpdateState();
    m_state = m_isOpen;
    Listen(GameController::triggerEvent, this, &ObjectDoor::OnTrigger);
    if (!m_door)
        return;
    Transform& door = m_door->transform();
    // UpdateState has just placed the door, so an open one stands m_distance too high for the
    // closed height. An open door at local y 4 with a distance of 4 gives 0.
    m_starPos.y = door.localPosition().y - (m_isOpen ? m_distance : 0);
    door.SetLocalPosition({door.localPosition().x, m_starPos.y + (m_state ? m_distance : 0), 0});
}

void ObjectDoor::OnDestroy() {
    // The slide's completion callback uses this object, so the tween must not outlive it.
    if (m_door)
        LevelObjects::KillTweens(&m_door->transform());
}

// The event's own state is ignored: two events with the same key bring the door back to where it
// was.
void ObjectDoor::OnTrigger(std::string key, bool) {
    if (key != m_key)
        return;
    const bool wasOpen = m_state;
    // Flipped before the slide ends, so an event in mid-slide reverses the door.
    m_state = !m_state;
    if (wasOpen)
        Close();
    else
        Open();
}

void ObjectDoor::Open() {
    Slide(m_starPos.y + m_distance, true);
}

void ObjectDoor::Close() {
    // Done before the slide, so the way is blocked for all of the closing move.
    if (m_collider)
        m_collider->SetEnabled(true);
    Slide(m_starPos.y, false);
}

void ObjectDoor::Slide(float y, bool disableAtEnd) {
    LevelObjects::StartLoop(m_sound, GameConstant::AUDIO_OBJECT_DOOR_SWITCH, kSoundDistance,
                            transform().position().xy());
    if (!m_door)
        return;
    // An older slide left running would pull against this one, and the end of an opening would
    // switch off the collider of a door that is closing.
    LevelObjects::KillTweens(&m_door->transform());
    Tweens::LocalMoveY(m_door->transform(), y, m_time).OnComplete([this, disableAtEnd] {
        if (disableAtEnd && m_collider)
            m_collider->SetEnabled(false);
        LevelObjects::StopSound(m_sound);
    });
}

void ObjectDoor::CheckFields(std::vector<std::string>& problems) const {
    if (!m_door)
        problems.push_back("m_door: the door has no sliding part");
}

void ObjectDoor::TriggerKeys(std::vector<std::string>&, std::vector<std::string>& heard) const {
    // The key goes only to the heard list, as the door raises none itself.
    heard.push_back(m_key);
}

}  // namespace bopli
