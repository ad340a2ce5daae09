/*
 * Builds a revolute joint from stored settings once both bodies exist, and rebuilds it when an
 * anchor or the connected body is set. EnsureJoint returns at once if a joint exists or can't be
 * made yet, so it can be called repeatedly; DestroyJoint must come first for new geometry to
 * count. Limits and motor go to the live joint through ApplySettings. Angles are degrees here and
 * radians in Box2D.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace bopli {

// Every hinge is known to the world, enabled or not, so that it hears of destroyed bodies.
HingeJoint2D::HingeJoint2D() {
    Engine::Current().System<PhysicsWorld>().m_hinges.push_back(this);
}

HingeJoint2D::~HingeJoint2D() {
    // The engine or the world may be gone by now, and then there is no list to leave.
    if (!Engine::HasCurrent())
        return;
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>())
        std::erase(world->m_hinges, this);
}

void HingeJoint2D::OnEnable() {
    EnsureJoint();
}

void HingeJoint2D::OnDisable() {
    DestroyJoint();
}

void HingeJoint2D::Fields(FieldVisitor& v) {
    v.Field("m_anchor", m_anchor);
    v.Field("m_connectedAnchor", m_connectedAnchor);
    v.Field("m_autoConfigureConnectedAnchor", m_autoConfigure);
    v.Field("m_useLimits", m_useLimits);
    v.Field("m_lowerAngle", m_lowerAngle);
    v.Field("m_upperAngle", m_upperAngle);
    v.Field("m_useMotor", m_useMotor);
    v.Field("m_motorSpeed", m_motorSpeed);
    v.Field("m_maxMotorTorque", m_maxMotorTorque);
}

void HingeJoint2D::EnsureJoint() {
    // After the connected body is destroyed m_connected is null, which would read as a pin to the
    // world; m_connectionLost prevents that.
    if (m_joint || m_connectionLost || !isActiveAndEnabled())
        return;
    Rigidbody2D* own = gameObject().GetComponent<Rigidbody2D>();
    if (!own || !own->body() || (m_connected && !m_connected->body()))
        return;
    PhysicsWorld& world = Engine::Current().System<PhysicsWorld>();
    b2Body* bodyA = m_connected ? m_connected->body() : world.m_ground;
    b2Body* bodyB = own->body();
    Vector2 anchor = transform().TransformPoint(m_anchor);
    // With an unscaled, unrotated connected object at (3, 0) and the anchor at (5, 1) in the
    // world, this stores (2, 1).
    if (m_autoConfigure)
        m_connectedAnchor =
            m_connected ? m_connected->transform().InverseTransformPoint(anchor) : anchor;
    Vector2 connectedAnchor = m_connected
                                  ? m_connected->transform().TransformPoint(m_connectedAnchor)
                                  : m_connectedAnchor;
    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = bodyA->GetLocalPoint(ToB2(connectedAnchor));
    def.localAnchorB = bodyB->GetLocalPoint(ToB2(anchor));
    // Makes the joint angle start at zero: with the connected body at 30 degrees and this one at
    // 50 the reference is 20, so turning this one to 60 reads as 10.
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_joint = static_cast<b2RevoluteJoint*>(world.box2d().CreateJoint(&def));
    ApplySettings();
}

void HingeJoint2D::DestroyJoint() {
    if (!m_joint)
        return;
    Engine::Current().System<PhysicsWorld>().box2d().DestroyJoint(m_joint);
    m_joint = nullptr;
}

void HingeJoint2D::ForgetBody(const Rigidbody2D& rb) {
    if (m_connected != &rb)
        return;
    DestroyJoint();
    m_connected = nullptr;
    m_connectionLost = true;
}

void HingeJoint2D::ApplySettings() {
    if (!m_joint)
        return;
    m_joint->EnableLimit(m_useLimits);
    m_joint->SetLimits(m_lowerAngle * kDegToRad, m_upperAngle * kDegToRad);
    m_joint->EnableMotor(m_useMotor);
    m_joint->SetMotorSpeed(m_motorSpeed * kDegToRad);
    m_joint->SetMaxMotorTorque(m_maxMotorTorque);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    DestroyJoint();
    m_connected = body;
    m_connectionLost = false;
    // A new joint takes a new reference, so the joint angle restarts at zero.
    EnsureJoint();
}

void HingeJoint2D::SetAnchor(Vector2 anchor) {
    DestroyJoint();
    m_anchor = anchor;
    EnsureJoint();
}

void HingeJoint2D::SetConnectedAnchor(Vector2 anchor) {
    DestroyJoint();
    m_connectedAnchor = anchor;
    // Otherwise EnsureJoint would overwrite the anchor just given.
    m_autoConfigure = false;
    EnsureJoint();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    // Read when a joint is made, so a live joint keeps its anchor until the next rebuild.
    m_autoConfigure = automatic;
}

void HingeJoint2D::SetUseLimits(bool use) {
    m_useLimits = use;
    ApplySettings();
}

void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
    // Box2D needs the lower limit first; (45, -30) is stored as -30 and 45.
    m_lowerAngle = std::min(lowerDegrees, upperDegrees);
    m_upperAngle = std::max(lowerDegrees, upperDegrees);
    ApplySettings();
}

void HingeJoint2D::SetUseMotor(bool use) {
    m_useMotor = use;
    ApplySettings();
}

void HingeJoint2D::SetMotor(float degreesPerSecond, float maxTorque) {
    m_motorSpeed = degreesPerSecond;
    m_maxMotorTorque = maxTorque;
    ApplySettings();
}

float HingeJoint2D::jointAngle() const {
    return m_joint ? m_joint->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    return m_joint ? m_joint->GetJointSpeed() * kRadToDeg : 0.0f;
}

}  // namespace bopli
