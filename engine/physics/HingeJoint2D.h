#pragma once

#include <box2d/box2d.h>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bopli {

class Rigidbody2D;

// Pins this object's Rigidbody2D to the connected body (or to a point in the world when
// there is none) so that it can only turn about the anchor. The joint angle is this body's
// rotation relative to the connected one since the joint was made, in degrees; limits and
// the motor act on it.
class HingeJoint2D : public Component {
public:
    HingeJoint2D();
    ~HingeJoint2D() override;

    Rigidbody2D* connectedBody() const { return m_connected; }
    void SetConnectedBody(Rigidbody2D* body);
    // In this object's local space.
    Vector2 anchor() const { return m_anchor; }
    void SetAnchor(Vector2 anchor);
    // In the connected object's local space, or world space without a connected body.
    Vector2 connectedAnchor() const { return m_connectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor);
    // On: the connected anchor is placed where the anchor is when the joint is made.
    bool autoConfigureConnectedAnchor() const { return m_autoConfigure; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

    bool useLimits() const { return m_useLimits; }
    void SetUseLimits(bool use);
    float lowerAngle() const { return m_lowerAngle; }
    float upperAngle() const { return m_upperAngle; }
    void SetLimits(float lowerDegrees, float upperDegrees);

    bool useMotor() const { return m_useMotor; }
    void SetUseMotor(bool use);
    float motorSpeed() const { return m_motorSpeed; }          // degrees per second
    float maxMotorTorque() const { return m_maxMotorTorque; }  // N*m
    void SetMotor(float degreesPerSecond, float maxTorque);

    float jointAngle() const;
    float jointSpeed() const;  // degrees per second

    // Box2D access: null until both bodies exist.
    b2RevoluteJoint* joint() const { return m_joint; }

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    friend class PhysicsWorld;

    // Makes the joint once both bodies exist; the world calls this before each step.
    void EnsureJoint();
    void DestroyJoint();
    void ForgetBody(const Rigidbody2D& rb);
    void ApplySettings();

    Rigidbody2D* m_connected = nullptr;
    bool m_connectionLost = false;  // the connected body was destroyed
    Vector2 m_anchor;
    Vector2 m_connectedAnchor;
    bool m_autoConfigure = true;
    bool m_useLimits = false;
    float m_lowerAngle = 0;
    float m_upperAngle = 359;
    bool m_useMotor = false;
    float m_motorSpeed = 0;
    float m_maxMotorTorque = 10000;
    b2RevoluteJoint* m_joint = nullptr;
};

}  // namespace bopli
