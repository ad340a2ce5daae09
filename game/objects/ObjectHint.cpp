/*
 * Shows and hides a hint by the ball's presence, with m_active holding both back until the delay
 * has passed.
 */
#include "game/objects/ObjectHint.h"

#include "engine/core/GameObject.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

using LevelObjects::IsPlayer;
using LevelObjects::Show;

void ObjectHint::Fields(FieldVisitor& v) {
    v.Field("m_time", m_time);
    v.Field("m_anim", m_anim);
}

void ObjectHint::Start() {
    Show(m_anim, false);
    m_active = false;
    StartRoutine(Waiting());
}

Routine ObjectHint::Waiting() {
    co_await WaitForSeconds{m_time};
    m_active = true;
}

void ObjectHint::OnTriggerStay2D(Collider2D& other) {
    // Tested during the stay, so a ball already inside when the delay ends still gets the hint.
    if (IsPlayer(other) && m_active && m_anim && !m_anim->activeSelf())
        Show(m_anim, true);
}

void ObjectHint::OnTriggerExit2D(Collider2D& other) {
    if (IsPlayer(other) && m_active)
        Show(m_anim, false);
}

}  // namespace bopli
