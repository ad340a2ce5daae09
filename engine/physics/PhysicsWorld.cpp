/*
 * Drives the Box2D world from lists of bodies, colliders, effectors and hinges. The fixed step and
 * SyncTransforms share Sync, the latter with a time step of 0 because no simulation follows.
 * Contact events are delivered after a step, after a manual sync, in the update and at the end of
 * the frame. The remaining methods keep contacts, sleeping bodies and joints consistent when
 * settings or objects change between steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace bopli {

PhysicsWorld::PhysicsWorld() : m_world(b2Vec2(0.0f, -9.81f)) {
    // Box2D stores only the pointers, so these members must stay at their addresses while the
    // world is in use.
    m_world.SetContactFilter(&m_filter);
    m_world.SetContactListener(&m_router);
    m_world.SetDestructionListener(&m_jointWatcher);
    b2BodyDef ground;
    m_ground = m_world.CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float dt) {
    Sync(dt);
    for (Rigidbody2D* rb : m_bodies)
        rb->ApplyForces();
    // Forces have to be applied before Step, which clears them when it finishes.
    for (Effector2D* effector : m_effectors)
        effector->Apply();
    m_contacts.BeginStep();
    m_world.Step(dt, m_velocityIterations, m_positionIterations);
    for (Rigidbody2D* rb : m_bodies)
        rb->WriteToTransform();
    m_contacts.QueueStays();
    m_contacts.Deliver();
}

void PhysicsWorld::Update(float) {
    m_contacts.Deliver();  // exits of colliders disabled during the frame
}

void PhysicsWorld::EndFrame() {
    m_contacts.Deliver();
}

void PhysicsWorld::SyncTransforms() {
    Sync(0);
    m_contacts.Deliver();
}

void PhysicsWorld::Sync(float dt) {
    for (Rigidbody2D* rb : m_bodies)
        rb->SyncFromTransform(dt);
    for (Collider2D* collider : m_colliders)
        collider->Sync();
    for (HingeJoint2D* hinge : m_hinges)
        hinge->EnsureJoint();
}

Vector2 PhysicsWorld::gravity() const {
    return ToVector2(m_world.GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    m_world.SetGravity(ToB2(gravity));
}

void PhysicsWorld::SetIterations(int velocity, int position) {
    // At least one iteration of each kind runs, whatever the caller passes.
    m_velocityIterations = std::max(velocity, 1);
    m_positionIterations = std::max(position, 1);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    m_filter.SetLayerCollision(a, b, collide);
    for (Collider2D* collider : m_colliders) {
        // Layers wrap as in LayerBit, so layer 33 is treated as layer 1. Refilter makes Box2D
        // judge existing contacts again; without it, pairs already touching would keep the old
        // rule.
        int layer = collider->m_layer & 31;
        if (layer != (a & 31) && layer != (b & 31))
            continue;
        for (b2Fixture* fixture : collider->m_fixtures)
            fixture->Refilter();
    }
}

void PhysicsWorld::WakeAround(b2Body& body) {
    body.SetAwake(true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
    if (!body.IsEnabled())
        return;  // no proxies; it meets its neighbours once simulated again
    // Bodies asleep where it now is have no contacts with it yet.
    struct Waker {
        const b2BroadPhase& broadPhase;
        bool QueryCallback(int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            proxy->fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker{m_world.GetContactManager().m_broadPhase};
    // A shape can have several children, each with its own box. A disabled body has no boxes to
    // read, so the return above must come first.
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            waker.broadPhase.Query(&waker, fixture->GetAABB(child));
    }
}

void PhysicsWorld::ResetMaterials(b2Body& body) {
    // Box2D mixes friction and restitution when it creates a contact, so existing contacts would
    // otherwise keep the old values.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

void PhysicsWorld::ForgetRigidbody(const Rigidbody2D& rb) {
    for (HingeJoint2D* hinge : m_hinges)
        hinge->ForgetBody(rb);
}

// Box2D calls this for joints it destroys along with a body. Clearing m_joint keeps the hinge from
// using a freed joint.
void PhysicsWorld::JointWatcher::SayGoodbye(b2Joint* joint) {
    // Box2D removes the joints of a body it destroys.
    if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer))
        hinge->m_joint = nullptr;
}

}  // namespace bopli
