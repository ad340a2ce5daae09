#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsMath.h"

namespace bopli {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: applied over the next physics step. Impulse: changes the velocity at once.
enum class ForceMode { Force, Impulse };

enum class RigidbodyInterpolation2D { None, Interpolate };

// A Box2D body for its object. Dynamic bodies write their pose back to the transform after
// each step; moving the transform teleports the body, except that a kinematic body is
// swept there over the next step so that it carries what rests on it. Angles are degrees.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D type);
    float mass() const { return m_mass; }
    void SetMass(float mass);
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    float drag() const { return m_drag; }
    void SetDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    bool fixedRotation() const { return m_fixedRotation; }
    void SetFixedRotation(bool fixed);
    // A body that is not simulated leaves the world: no contacts, no queries.
    bool simulated() const { return m_simulated; }
    void SetSimulated(bool simulated);
    RigidbodyInterpolation2D interpolation() const { return m_interpolation; }
    void SetInterpolation(RigidbodyInterpolation2D mode) { m_interpolation = mode; }

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);  // N*m, about the centre

    Vector2 position() const;
    float rotation() const;
    // Moves the body to position during the next step, sweeping through the space between.
    void MovePosition(Vector2 position);
    bool IsAwake() const;
    void WakeUp();

    // Box2D access: null while the component is disabled.
    b2Body* body() const { return m_body; }

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

    // The nearest enabled body on the object or its ancestors.
    static Rigidbody2D* NearestTo(const GameObject& object);

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    // Colliders at or below object whose nearest body is now this one move onto it.
    void AdoptColliders(GameObject& object);
    // Scales the mass Box2D derives from the colliders to mass().
    void UpdateMass();
    // Before a step of dt seconds (0: just follow the transform).
    void SyncFromTransform(float dt);
    void Teleport(const Pose2D& pose);
    void ApplyForces();
    // After a step.
    void WriteToTransform();

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_mass = 1;
    float m_gravityScale = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    bool m_fixedRotation = false;
    bool m_simulated = true;
    RigidbodyInterpolation2D m_interpolation = RigidbodyInterpolation2D::None;
    Vector2 m_velocity;           // kept while there is no body
    float m_angularVelocity = 0;  // degrees per second, likewise

    PhysicsWorld* m_world = nullptr;
    b2Body* m_body = nullptr;
    std::vector<Collider2D*> m_colliders;
    Pose2D m_lastPose;  // the transform's pose when last synced
    Vector2 m_force;
    float m_torque = 0;
    bool m_hasMoveTarget = false;
    Vector2 m_moveTarget;
    bool m_driven = false;  // velocity set to reach a target; restored after the step
    b2Vec2 m_restoreVelocity;
    float m_restoreAngular = 0;
    bool m_awakeBeforeStep = false;
};

}  // namespace bopli
