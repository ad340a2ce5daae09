/*
 * Throws the ball once per touch by handing a force to its CharacterController2D. Raising
 * m_triggerEvent sets m_collid on each listening spring, which blocks further throws until an exit
 * raises false.
 */
#include "game/objects/ObjectSprings.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameConstant.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/CharacterController2D.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectSprings::Fields(FieldVisitor& v) {
    v.Field("m_force", m_force);
}

void ObjectSprings::Awake() {
    Listen(m_triggerEvent, this, &ObjectSprings::OnTrigger);
}

void ObjectSprings::OnTriggerEnter2D(Collider2D& other) {
    if (m_collid || !LevelObjects::IsPlayer(other))
        return;
    m_collid = true;
    m_triggerEvent.Raise(true);
    if (auto* controller = other.gameObject().GetComponent<CharacterController2D>()) {
        // Normalizing keeps the node's scale out of the force. An upright spring with m_force 4500
        // gives (0, 4500); one turned a quarter to the left gives (-4500, 0).
        const Vector2 up = transform().TransformDirection({0, 1}).Normalized();
        controller->AddSpringForce(up * m_force);
    }
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SPRINGS, 5, false,
                              transform().position().xy());
    if (m_animator)
        m_animator->state().SetAnimation(0, kAnimation, false);
}

void ObjectSprings::OnTriggerExit2D(Collider2D& other) {
    if (!LevelObjects::IsPlayer(other))
        return;
    m_collid = false;
    m_triggerEvent.Raise(false);
}

}  // namespace bopli
