/*
 * Steers the ball from input commands, with its footing deciding how. FixedUpdate calls
 * CheckGrounded, which sets m_state, and Move and Jump read that result. On Ground a move gives
 * torque and horizontal speed, in Air (on a loose object) torque alone, in Free horizontal speed
 * alone. A jump needs Ground or Air and holds m_jumping until FixedUpdate or IStuckCheck clears
 * it.
 */
#include "game/gameplay/CharacterController2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/InputController.h"

namespace bopli {

namespace {
constexpr Vector2 kDown{0, -1};
constexpr float kGroundCastDistance = 0.05f;
// Reaches further than the circle cast, because on a slope the ground straight below the centre is
// farther away than r.
constexpr float kGroundRayReach = 0.25f;
constexpr float kPhysicRayReach = 0.01f;
constexpr float kGroundSpeedStep = 2.0f;
constexpr float kAirSpeedFactor = 1.5f;  // speed step and limit in the air
constexpr float kJumpReleaseHeight = 0.1f;
constexpr float kStuckTime = 0.05f;
constexpr float kStuckDistance = 0.2f;
// Slower than this upwards counts as resting: a body resting on a platform keeps a trace of
// upward speed from the contact solver.
constexpr float kRisingSpeed = 0.01f;

// Platforms the ball passes through from below: it is not standing on them while it rises.
bool PassedFromBelow(const GameObject& object) {
    return object.CompareTag(GameConstant::TAG_CLOUD) ||
           object.CompareTag(GameConstant::TAG_PRESS) ||
           object.CompareTag(GameConstant::TAG_ELEVATOR);
}
}  // namespace

void CharacterController2D::Awake() {
    Listen(InputController::leftAction, this, &CharacterController2D::OnMoveLeft);
    Listen(InputController::rightAction, this, &CharacterController2D::OnMoveRight);
    Listen(InputController::jumpAction, this, &CharacterController2D::OnJump);
    Listen(InputController::releaseMove, this, &CharacterController2D::OnReleaseMove);
    Listen(GameController::stopPlayerEvent, this, &CharacterController2D::Stop);
    Listen(GameController::resumePlayerEvent, this, &CharacterController2D::Resume);
}

void CharacterController2D::Fields(FieldVisitor& v) {
    v.Field("m_torque", m_torque);
    v.Field("m_maxVelocity", m_maxVelocity);
    v.Field("m_jumpForce", m_jumpForce);
    v.Field("m_maxForceVelocityY", m_maxForceVelocityY);
    v.Field("m_groundLayer", m_groundLayer);
    v.Field("m_physicLayer", m_physicLayer);
}

// Restarts the torque ramp from zero. On ground the smoothing rate is dropped too, so the next
// move does not inherit it; the ball's own speed is left alone.
void CharacterController2D::OnReleaseMove() {
    m_currentTorque = 0;
    if (m_state == State::Ground)
        m_velocity = {};
}

void CharacterController2D::Move(float move) {
    if (m_state == State::Air) {
        StepTorque(move);  // on a loose object the ball only rolls
        return;
    }
    const float vx = m_rigidbody2D->velocity().x;
    float step = kAirSpeedFactor;
    float limit = kAirSpeedFactor * m_maxVelocity;
    if (m_state == State::Ground) {
        StepTorque(move);
        step = kGroundSpeedStep;
        limit = m_maxVelocity;
    }
    // With m_maxVelocity 20, a ball on ground at 19 aims at 21, cut to 20; one already at 25 is
    // drawn back to 20. When Free the limit is 1.5 * 20 = 30.
    float target = vx + step * move;
    if (move > 0)
        target = std::min(target, limit);
    else if (move < 0)
        target = std::max(target, -limit);
    SmoothTowards(target);
}

// Each command closes a tenth of the gap to m_torque: with m_torque 100 the ramp from 0 runs 10,
// 19, 27.1. A move to the right becomes a negative torque.
void CharacterController2D::StepTorque(float move) {
    m_currentTorque += (m_torque - m_currentTorque) * TORQUE_SMOOTHING;
    m_rigidbody2D->AddTorque(-(m_currentTorque * move));
}

// The vertical speed goes in as both start and goal, so only x is eased; m_velocity carries the
// easing rate between calls.
void CharacterController2D::SmoothTowards(float targetX) {
    const Vector2 v = m_rigidbody2D->velocity();
    const Vector3 smoothed = SmoothDamp(Vector3{v.x, v.y, 0}, Vector3{targetX, v.y, 0}, m_velocity,
                                        MOVEMENT_SMOOTHING, Time::deltaTime());
    m_rigidbody2D->SetVelocity(smoothed.xy());
}

void CharacterController2D::Jump() {
    if (m_state == State::Free || m_jumping)
        return;
    SoundManager::PlaySound(GameConstant::AUDIO_BALL_JUMP, false, false);
    m_state = State::Free;
    m_jumping = true;
    m_lastJumpY = Height();
    m_rigidbody2D->AddForce({0, m_jumpForce});
    StartRoutine(IStuckCheck());
}

// Needed when something holds the ball down: while it stays grounded, FixedUpdate does not clear
// m_jumping. Less than 0.2 units in 0.05 seconds, under 4 units a second, counts as held.
Routine CharacterController2D::IStuckCheck() {
    const Vector3 start = transform().position();
    co_await WaitForSeconds{kStuckTime};
    if ((transform().position() - start).Length() < kStuckDistance)
        m_jumping = false;
}

void CharacterController2D::FixedUpdate() {
    if (m_stop)
        return;
    CheckGrounded();
    const Vector2 v = m_rigidbody2D->velocity();
    // Just after a jump the ball may still test as grounded; m_jumping then stays set and blocks a
    // second jump force.
    if (m_state == State::Free) {
        if (v.y < 0)
            m_jumping = false;
        else if (std::abs(Height() - m_lastJumpY) > kJumpReleaseHeight)
            m_jumping = false;
    }
    if (v.y > m_maxForceVelocityY)
        m_rigidbody2D->SetVelocity({v.x, m_maxForceVelocityY});
}

void CharacterController2D::CheckGrounded() {
    m_state = State::Free;
    const Bounds2D bounds = m_collider->bounds();
    const Vector2 c = bounds.center;
    const float r = bounds.extents.y;
    const PhysicsWorld& world = Engine::Current().System<PhysicsWorld>();
    // A touching circle is not enough: at a ledge it may touch while nothing lies below the
    // centre. The ray checks that and yields the collider whose tag is tested.
    if (world.CircleCast(c, r, kDown, kGroundCastDistance, m_groundLayer.bits)) {
        const auto ray = world.Raycast(c, kDown, r + kGroundRayReach, m_groundLayer.bits);
        const bool rising = m_rigidbody2D->velocity().y > kRisingSpeed;
        if (ray && !(PassedFromBelow(ray->collider->gameObject()) && rising)) {
            m_state = State::Ground;
            ReportStanding();
            return;
        }
    }
    if (world.Raycast(c, kDown, r + kPhysicRayReach, m_physicLayer.bits)) {
        m_state = State::Air;
        ReportStanding();
    }
}

void CharacterController2D::Stop() {
    m_stop = true;
    m_rigidbody2D->SetSimulated(false);
    // With both speeds cleared the ball does not take up its old motion when it is simulated
    // again.
    m_rigidbody2D->SetVelocity({});
    m_rigidbody2D->SetAngularVelocity(0);
}

void CharacterController2D::Resume() {
    m_stop = false;
    m_rigidbody2D->SetSimulated(true);
}

void CharacterController2D::AddSpringForce(Vector2 force) {
    // Clearing the vertical speed first makes the launch the same however fast the ball was
    // falling.
    m_rigidbody2D->SetVelocity({m_rigidbody2D->velocity().x, 0});
    m_rigidbody2D->AddForce(force);
}

void CharacterController2D::LockMove() {
    Unlisten(InputController::leftAction, this, &CharacterController2D::OnMoveLeft);
    Unlisten(InputController::rightAction, this, &CharacterController2D::OnMoveRight);
}

void CharacterController2D::UnlockMove() {
    // Removing the listeners first keeps an unlock without a lock from registering them twice,
    // which would double every step.
    LockMove();
    Listen(InputController::leftAction, this, &CharacterController2D::OnMoveLeft);
    Listen(InputController::rightAction, this, &CharacterController2D::OnMoveRight);
}

float CharacterController2D::Height() const {
    return transform().position().y;
}

// Called only from the two standing cases, so no height is reported while the ball is in flight.
void CharacterController2D::ReportStanding() {
    GameController::UpdateTargetYCamera(Height());
}

}  // namespace bopli
