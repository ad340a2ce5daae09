/*
 * Ties a Box2D body to a transform while the component is enabled. OnEnable builds the body from
 * the stored fields, setters update both field and body, and OnDisable saves the velocities before
 * destroying it. Before a step, SyncFromTransform carries transform moves to the body and
 * ApplyForces hands over the gathered forces; afterwards WriteToTransform copies the resulting
 * pose back. Both directions share m_lastPose, which tells a move made by other code from one made
 * by the simulation. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Placement.h"

namespace bopli {

namespace {
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // An object may outlive the engine, and then there is no world left to tell.
    if (!Engine::HasCurrent())
        return;
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>())
        world->ForgetRigidbody(*this);
}

// Relies on m_body being set already, because NearestTo passes over components without a body.
// Colliders under a child with its own enabled body stay there, since NearestTo finds that one
// first.
void Rigidbody2D::AdoptColliders(GameObject& object) {
    for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<Collider2D*>(component.get());
        if (collider && collider->body() && collider->attachedRigidbody() != this &&
            NearestTo(object) == this)
            collider->Reattach();
    }
    for (Transform* child : object.transform().children())
        AdoptColliders(child->gameObject());
}

Rigidbody2D* Rigidbody2D::NearestTo(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(component.get());
            if (rb && rb->m_body)
                return rb;
        }
    }
    return nullptr;
}

void Rigidbody2D::OnEnable() {
    m_world = &Engine::Current().System<PhysicsWorld>();
    m_world->m_bodies.push_back(this);
    // The body starts at this same pose, so the first sync does not take the starting position for
    // a move.
    m_lastPose = Placement::Of(transform()).pose;
    b2BodyDef def;
    def.type = ToB2(m_bodyType);
    def.position = bopli::ToB2(m_lastPose.position);
    def.angle = m_lastPose.rotation * kDegToRad;
    def.linearVelocity = bopli::ToB2(m_velocity);
    def.angularVelocity = m_angularVelocity * kDegToRad;
    def.linearDamping = m_drag;
    def.angularDamping = m_angularDrag;
    def.gravityScale = m_gravityScale;
    def.fixedRotation = m_fixedRotation;
    def.enabled = m_simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_body = m_world->box2d().CreateBody(&def);
    UpdateMass();
    AdoptColliders(gameObject());
}

void Rigidbody2D::OnDisable() {
    // Works on a copy, so both loops are independent of changes to m_colliders while colliders
    // detach and attach elsewhere.
    std::vector<Collider2D*> colliders = m_colliders;
    for (Collider2D* collider : colliders)
        collider->Detach();
    // Must be read before the body is destroyed; the next OnEnable starts the new body with these
    // values.
    m_velocity = velocity();
    m_angularVelocity = angularVelocity();
    m_world->box2d().DestroyBody(m_body);
    // Cleared before the colliders attach again, so that NearestTo no longer finds this component.
    m_body = nullptr;
    // The colliders that stay move to the next body up, or to bodies of their own.
    for (Collider2D* collider : colliders) {
        if (collider->live())
            collider->Attach();
    }
    std::erase(m_world->m_bodies, this);
    m_world = nullptr;
}

void Rigidbody2D::Fields(FieldVisitor& v) {
    int type = static_cast<int>(m_bodyType);
    v.Field("m_bodyType", type);
    // Out-of-range values are pulled to the nearest enumerator: 7 becomes Static, -1 becomes
    // Dynamic.
    m_bodyType = static_cast<RigidbodyType2D>(std::clamp(type, 0, 2));
    v.Field("m_mass", m_mass);
    v.Field("m_gravityScale", m_gravityScale);
    v.Field("m_drag", m_drag);
    v.Field("m_angularDrag", m_angularDrag);
    v.Field("m_fixedRotation", m_fixedRotation);
    v.Field("m_simulated", m_simulated);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    m_bodyType = type;
    if (!m_body)
        return;
    m_body->SetType(ToB2(type));
    // Box2D recomputes the mass from the fixtures when the type changes, so m_mass has to be put
    // back.
    UpdateMass();
}

void Rigidbody2D::SetMass(float mass) {
    // Zero and negative masses become 1e-4: AddForce divides by the mass, and Box2D would replace
    // such a mass by 1.
    m_mass = std::max(mass, 1e-4f);
    UpdateMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_gravityScale = scale;
    if (m_body)
        m_body->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    m_drag = drag;
    if (m_body)
        m_body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    m_angularDrag = drag;
    if (m_body)
        m_body->SetAngularDamping(drag);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    m_fixedRotation = fixed;
    if (!m_body)
        return;
    m_body->SetFixedRotation(fixed);
    // Changing the flag makes Box2D recompute the mass from the fixtures too.
    UpdateMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    m_simulated = simulated;
    if (m_body)
        m_body->SetEnabled(simulated);  // ends the contacts; exits follow at the next safe point
}

Vector2 Rigidbody2D::velocity() const {
    return m_body ? ToVector2(m_body->GetLinearVelocity()) : m_velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (m_body)
        m_body->SetLinearVelocity(bopli::ToB2(velocity));
    else
        m_velocity = velocity;
}

float Rigidbody2D::angularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() * kRadToDeg : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (m_body)
        m_body->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else
        m_angularVelocity = degreesPerSecond;
}

// A Force only adds up in m_force until ApplyForces. An Impulse acts at once; without a body it
// becomes a velocity change of impulse over mass, so 6 on a mass of 2 adds 3. Static and kinematic
// bodies ignore impulses in Box2D, hence the Dynamic test.
void Rigidbody2D::AddForce(Vector2 force, ForceMode mode) {
    if (mode == ForceMode::Force) {
        m_force += force;
    } else if (m_body) {
        m_body->ApplyLinearImpulseToCenter(bopli::ToB2(force), true);
    } else if (m_bodyType == RigidbodyType2D::Dynamic) {
        m_velocity += force / m_mass;
    }
}

// Without a body there is no inertia to divide by, so an impulse then changes nothing.
void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    if (mode == ForceMode::Force)
        m_torque += torque;
    else if (m_body)
        m_body->ApplyAngularImpulse(torque, true);
}

Vector2 Rigidbody2D::position() const {
    return m_body ? ToVector2(m_body->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    return m_body ? m_body->GetAngle() * kRadToDeg : transform().rotation();
}

void Rigidbody2D::MovePosition(Vector2 position) {
    // Held until a sync with a positive dt; a later call before that replaces the target.
    m_moveTarget = position;
    m_hasMoveTarget = true;
}

bool Rigidbody2D::IsAwake() const {
    return m_body && m_body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (m_body)
        m_body->SetAwake(true);
}

void Rigidbody2D::UpdateMass() {
    if (!m_body || m_body->GetType() != b2_dynamicBody)
        return;
    m_body->ResetMassData();  // from the colliders, at density 1
    b2MassData derived;
    m_body->GetMassData(&derived);
    b2MassData data;
    data.mass = m_mass;
    data.center = derived.center;
    data.I = 0;  // no rotation without a solid shape
    if (derived.mass > 0) {
        float cc = b2Dot(derived.center, derived.center);
        // Box2D reports inertia about the body's origin, so the part due to the centre's offset is
        // removed before scaling, then added back for the new mass. With derived mass 4, centre
        // (1, 0), inertia 6 and m_mass 2: central is (6 - 4) * 2 / 4 = 1 and data.I is 1 + 2 = 3.
        float central = (derived.I - derived.mass * cc) * (m_mass / derived.mass);
        // Box2D stores the inertia about the centre; keep it clear of rounding to zero.
        if (central > 0 && central > 1e-5f * m_mass * cc)
            data.I = central + m_mass * cc;
    } else {
        data.center.SetZero();
    }
    m_body->SetMassData(&data);
}

void Rigidbody2D::SyncFromTransform(float dt) {
    if (!m_body)
        return;
    // Read before anything below can wake the body; WriteToTransform uses it to skip bodies that
    // slept throughout.
    m_awakeBeforeStep = m_body->IsAwake();
    Pose2D pose = Placement::Of(transform()).pose;
    bool moved = pose.position != m_lastPose.position;
    bool turned = pose.rotation != m_lastPose.rotation;
    // Updated on every path, so one move of the transform is acted on once.
    m_lastPose = pose;
    bool kinematic = m_bodyType == RigidbodyType2D::Kinematic;
    // With dt 0 a transform move still teleports, but a MovePosition target waits for a real step.
    // Dynamic and static bodies are swept only for such a target.
    if (dt <= 0 || !(m_hasMoveTarget || (kinematic && (moved || turned)))) {
        if (moved || turned)
            Teleport(pose);
        return;
    }
    // Sweep to the target over this step so that contacts see the motion; Box2D caps
    // the motion of a step, so farther targets are jumped to.
    Pose2D now = Pose2D::Of(*m_body);
    // A MovePosition target wins over the transform's position. Without a turn the current angle
    // is kept, which makes turn 0.
    Pose2D target{m_hasMoveTarget ? m_moveTarget : pose.position,
                  turned ? pose.rotation : now.rotation};
    m_hasMoveTarget = false;
    Vector2 shift = target.position - now.position;
    float turn = (target.rotation - now.rotation) * kDegToRad;
    // The 0.99 leaves a margin below Box2D's caps, so rounding cannot get a sweep clipped short of
    // its target.
    if (shift.Length() > 0.99f * b2_maxTranslation || std::abs(turn) > 0.99f * b2_maxRotation) {
        Teleport(target);
        return;
    }
    // The sweep borrows the body's velocity: a shift of 0.5 over 0.02 s needs 25 units per second.
    // WriteToTransform puts the saved values back, or the body would fly on at that speed.
    m_restoreVelocity = m_body->GetLinearVelocity();
    m_restoreAngular = m_body->GetAngularVelocity();
    m_driven = true;
    if (shift != Vector2{})
        m_body->SetLinearVelocity(bopli::ToB2(shift / dt));
    if (turned)
        m_body->SetAngularVelocity(turn / dt);
    // The step does not move sleeping bodies.
    m_body->SetAwake(true);
}

void Rigidbody2D::Teleport(const Pose2D& pose) {
    m_body->SetTransform(bopli::ToB2(pose.position), pose.rotation * kDegToRad);
    // SetTransform wakes nothing by itself, so bodies asleep against this one could stay hanging
    // at its old place.
    m_world->WakeAround(*m_body);
}

void Rigidbody2D::ApplyForces() {
    if (m_body && m_body->GetType() == b2_dynamicBody && m_body->IsEnabled()) {
        // Applying a force wakes the body, so a zero force must be skipped or the body could never
        // fall asleep.
        if (m_force != Vector2{})
            m_body->ApplyForceToCenter(bopli::ToB2(m_force), true);
        if (m_torque != 0)
            m_body->ApplyTorque(m_torque, true);
    }
    // Cleared even when not applied, so forces on a kinematic or unsimulated body do not pile up
    // and act later.
    m_force = {};
    m_torque = 0;
}

void Rigidbody2D::WriteToTransform() {
    if (!m_body)
        return;
    // Comes before the early return below, so that a driven static body gets its velocity back as
    // well.
    if (m_driven) {
        m_body->SetLinearVelocity(m_restoreVelocity);
        m_body->SetAngularVelocity(m_restoreAngular);
        m_driven = false;
    }
    // A body that fell asleep during this step is still written once, to store its resting pose.
    if (m_bodyType == RigidbodyType2D::Static || (!m_awakeBeforeStep && !m_body->IsAwake()))
        return;
    Transform& t = transform();
    Pose2D pose = Pose2D::Of(*m_body);
    // Physics has no depth, so the transform keeps its own z.
    t.SetPosition({pose.position.x, pose.position.y, t.position().z});
    t.SetRotation(pose.rotation);
    m_lastPose = Placement::Of(t).pose;  // as read back, so rounding is not taken for a move
}

}  // namespace bopli
