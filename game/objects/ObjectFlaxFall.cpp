/*
 * Arms a hanging spike and releases it. Start() fits the trigger column to the ground, the ball's
 * entry sets m_fall, and DelayFall() then frees the body.
 */
#include "game/objects/ObjectFlaxFall.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectFlaxFall::Fields(FieldVisitor& v) {
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_timeDelay", m_timeDelay);
    v.Field("m_layerGround", m_layerGround);
}

void ObjectFlaxFall::Start() {
    m_fall = false;
    if (!m_bodyBox)
        return;
    const Vector2 origin = transform().position().xy();
    const Vector2 down = transform().TransformDirection({0, -1});
    const auto hit = Engine::Current().System<PhysicsWorld>().Raycast(
        origin, down, PhysicsWorld::kUnlimited, m_layerGround.bits);
    if (!hit)
        return;
    // For ground 6 units away the column is 6 high and shifted by -3, so it reaches from the spike
    // to the ground.
    m_bodyBox->SetSize({m_bodyBox->size().x, hit->distance});
    m_bodyBox->SetOffset({0, -hit->distance / 2});
}

void ObjectFlaxFall::OnTriggerEnter2D(Collider2D& other) {
    if (m_fall || !LevelObjects::IsPlayer(other))
        return;
    if (m_bodyBox)
        m_bodyBox->SetEnabled(false);
    // IsFall() is true from here, before the delay ends, so the tip already reacts to solid
    // colliders.
    m_fall = true;
    StartRoutine(DelayFall());
}

Routine ObjectFlaxFall::DelayFall() {
    co_await WaitForSeconds{m_timeDelay};
    if (m_bodyRigid)
        m_bodyRigid->SetBodyType(RigidbodyType2D::Dynamic);
}

}  // namespace bopli
