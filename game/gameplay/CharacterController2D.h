#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

namespace bopli {

class CircleCollider2D;
class Rigidbody2D;

// The rolling ball's movement: at every physics step it finds out whether it stands on
// ground, rests on a loose physics object or is free, and it turns the left/right/jump
// commands of InputController into torque, a smoothed horizontal velocity and a jump force.
class CharacterController2D : public Component {
public:
    enum class State : int32_t { Ground = 0, Air = 1, Free = 2 };

    static constexpr float MOVEMENT_SMOOTHING = 0.05f;  // seconds
    static constexpr float TORQUE_SMOOTHING = 0.1f;     // share of the gap closed per command

    float m_torque = 100;
    float m_maxVelocity = 20;
    float m_jumpForce = 60000;
    float m_maxForceVelocityY = 30;
    LayerMask m_groundLayer;
    LayerMask m_physicLayer;
    CircleCollider2D* m_collider = nullptr;
    Rigidbody2D* m_rigidbody2D = nullptr;
    float m_currentTorque = 0;
    Vector3 m_velocity;
    bool m_jumping = false;
    bool m_stop = false;
    State m_state = State::Ground;
    float m_lastJumpY = 0;

    void OnMoveLeft() { Move(-1); }
    void OnMoveRight() { Move(1); }
    void OnJump() { Jump(); }
    void OnReleaseMove();

    void Move(float move);
    void Jump();
    void CheckGrounded();
    void Stop();
    void Resume();
    void AddSpringForce(Vector2 force);
    void LockMove();
    void UnlockMove();
    // Started by each jump: a jump that left the ball where it was can be repeated.
    Routine IStuckCheck();

    void Awake() override;
    void FixedUpdate() override;
    void Fields(FieldVisitor& v) override;

private:
    void SmoothTowards(float targetX);
    void StepTorque(float move);
    float Height() const;
    void ReportStanding();
};

}  // namespace bopli
