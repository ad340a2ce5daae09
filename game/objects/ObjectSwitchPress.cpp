/*
 * Holds a key on while at least one presser rests on the plate. Enter and exit keep m_colliders up
 * to date, and m_on limits the sound, button move and trigger to the first arrival and the last
 * departure.
 */
#include "game/objects/ObjectSwitchPress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

namespace {
bool IsPresser(const Collider2D& collider) {
    const GameObject& object = collider.gameObject();
    return object.CompareTag(GameConstant::TAG_PLAYER) ||
           object.CompareTag(GameConstant::TAG_OBJECT_BOX) ||
           object.CompareTag(GameConstant::TAG_MONSTER_MOVE_GROUND);
}
}  // namespace

void ObjectSwitchPress::Fields(FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_button", m_button);
}

void ObjectSwitchPress::Start() {
    m_on = false;
    m_colliders.clear();
    if (m_button)
        m_posY = m_button->transform().localPosition().y;
}

void ObjectSwitchPress::OnDestroy() {
    if (m_button)
        LevelObjects::KillTweens(&m_button->transform());
}

void ObjectSwitchPress::OnTriggerEnter2D(Collider2D& other) {
    if (!IsPresser(other))
        return;
    // Recorded even when the plate is already on. If a box enters, then the ball, and the box
    // leaves, one entry remains and the plate stays on; it turns off when the ball leaves too.
    m_colliders.push_back(&other);
    if (m_on)
        return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SWITCH_PRESS, kSoundDistance, false,
                              transform().position().xy());
    m_on = true;
    MoveButton(0);
    GameController::DoTrigger(m_key, true);
}

void ObjectSwitchPress::OnTriggerExit2D(Collider2D& other) {
    if (!IsPresser(other))
        return;
    // Erases one entry per exit, so a collider that entered twice must leave twice.
    if (auto found = std::find(m_colliders.begin(), m_colliders.end(), &other);
        found != m_colliders.end())
        m_colliders.erase(found);
    if (!m_on || !m_colliders.empty())
        return;
    m_on = false;
    MoveButton(m_posY);
    GameController::DoTrigger(m_key, false);
}

void ObjectSwitchPress::MoveButton(float y) {
    if (!m_button)
        return;
    // A press can come while the release is still moving the button; the older move is ended so
    // the two don't pull against each other.
    LevelObjects::KillTweens(&m_button->transform());
    Tweens::LocalMoveY(m_button->transform(), y, kMoveTime);
}

void ObjectSwitchPress::CheckFields(std::vector<std::string>& problems) const {
    if (!m_button)
        problems.push_back("m_button: the plate has no button");
}

void ObjectSwitchPress::TriggerKeys(std::vector<std::string>& raised,
                                    std::vector<std::string>&) const {
    raised.push_back(m_key);
}

}  // namespace bopli
