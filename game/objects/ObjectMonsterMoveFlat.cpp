/*
 * Drives a body at constant horizontal speed, picking the direction from two rays at each physics
 * step, until a collision with the ball kills it. From then on m_dead blocks both the steering and
 * any further collision.
 */
#include "game/objects/ObjectMonsterMoveFlat.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameConstant.h"
#include "game/objects/MonsterDeath.h"

namespace bopli {

void ObjectMonsterMoveFlat::Fields(FieldVisitor& v) {
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_forceTopMagnitude", m_forceTopMagnitude);
    v.Field("m_speed", m_speed);
    v.Field("m_wallLayer", m_wallLayer);
}

void ObjectMonsterMoveFlat::Start() {
    m_dead = false;
    m_direction = 1;
}

void ObjectMonsterMoveFlat::FixedUpdate() {
    if (m_dead || !m_collider)
        return;
    const Bounds2D bounds = m_collider->bounds();
    // Half the width reaches the side of the box and the margin goes past it: a box 2 wide casts
    // rays of 1 + 0.5 = 1.5.
    const float length = bounds.size().x / 2 + kRayMargin;
    const PhysicsWorld& physics = Engine::Current().System<PhysicsWorld>();
    // With no hit the direction stays as it was; with walls on both sides the second test wins and
    // it heads left.
    if (physics.Raycast(bounds.center, {-1, 0}, length, m_wallLayer.bits))
        m_direction = 1;
    if (physics.Raycast(bounds.center, {1, 0}, length, m_wallLayer.bits))
        m_direction = -1;
    Move();
}

void ObjectMonsterMoveFlat::Move() {
    // The y of 0 also replaces any vertical speed the body had.
    if (m_rigidbody)
        m_rigidbody->SetVelocity({m_speed * static_cast<float>(m_direction), 0});
}

void ObjectMonsterMoveFlat::OnCollisionEnter2D(const Collision2D& collision) {
    if (m_dead || !collision.gameObject().CompareTag(GameConstant::TAG_PLAYER))
        return;
    // Set first, so a second collision neither pushes the ball again nor restarts the death.
    m_dead = true;
    if (collision.rigidbody)
        collision.rigidbody->AddForce({0, static_cast<float>(m_forceTopMagnitude)});
    MonsterDeath::Begin(gameObject(), nullptr, m_collider, m_body);
    // Move no longer runs once dead, so without this the last velocity could carry the body on
    // while "dead" plays.
    if (m_rigidbody)
        m_rigidbody->SetSimulated(false);
    MonsterDeath::PlayDeadThenRemove(m_animation, m_effectDead, gameObject());
}

}  // namespace bopli
