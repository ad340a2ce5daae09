/*
 * Lets the ball drive a cart along its track. A collision with the player parents the ball to this
 * object, locks its own movement and subscribes the cart to the left and right input actions.
 * Those handlers move only m_target, and LateUpdate then eases the cart after it and turns the
 * wheels by the distance really covered. The end of the collision undoes the subscription and
 * stops the easing through m_start.
 */
#include "game/objects/ObjectCarTruckle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "game/core/GameConstant.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/Player.h"
#include "game/objects/SizedSprite.h"

namespace bopli {

namespace {
Player* PlayerOf(const Collision2D& collision) {
    GameObject& object = collision.gameObject();
    return object.CompareTag(GameConstant::TAG_PLAYER) ? object.GetComponent<Player>() : nullptr;
}

void TurnWheel(Transform* wheel, float dx) {
    if (!wheel)
        return;
    // The two factors multiply to 100 degrees per unit moved. A dx of 0.01 sets a goal 20 degrees
    // away, of which 5 % is applied, so the wheel turns by -1 degree.
    const float angle = wheel->localRotation();
    const float goal = angle - ObjectCarTruckle::kWheelTurn * dx;
    wheel->SetLocalRotation(angle + (goal - angle) * ObjectCarTruckle::kFollow);
}
}  // namespace

void ObjectCarTruckle::Start() {
    // Without a separate cart node the component moves its own object. The start position read
    // next is the left limit of the travel, so this choice has to come first.
    if (!m_truckle)
        m_truckle = &transform();
    m_startPos = m_truckle->localPosition();
    m_target = m_startPos;
    m_start = false;
}

void ObjectCarTruckle::RegMove() {
    // Dropping earlier subscriptions first keeps a repeated collision from registering the
    // handlers twice, which would double the step per input.
    UnRegMove();
    Listen(InputController::leftAction, this, &ObjectCarTruckle::OnMoveLeft);
    Listen(InputController::rightAction, this, &ObjectCarTruckle::OnMoveRight);
}

void ObjectCarTruckle::UnRegMove() {
    Unlisten(InputController::leftAction, this, &ObjectCarTruckle::OnMoveLeft);
    Unlisten(InputController::rightAction, this, &ObjectCarTruckle::OnMoveRight);
}

void ObjectCarTruckle::OnMoveLeft() {
    m_target.x -= kTargetStep;
    CheckTarget();
}

void ObjectCarTruckle::OnMoveRight() {
    m_target.x += kTargetStep;
    CheckTarget();
}

float ObjectCarTruckle::TravelLength() const {
    // The track sprite's width less the cart's own length: a track 6 wide leaves 3.7 of travel.
    return (m_line ? m_line->size.x : 0) - kCartLength;
}

// Keeps the target between the start and the start plus TravelLength. It runs after each step, so
// a control held at an end can't build up an overshoot that would have to be driven back.
void ObjectCarTruckle::CheckTarget() {
    if (m_target.x < m_startPos.x)
        m_target = m_startPos;
    if (m_target.x > m_startPos.x + TravelLength())
        m_target = m_startPos + Vector3{TravelLength(), 0, 0};
}

void ObjectCarTruckle::OnCollisionEnter2D(const Collision2D& collision) {
    Player* player = PlayerOf(collision);
    if (!player)
        return;
    player->transform().SetParent(&transform(), true);
    player->LockMove();
    RegMove();
    m_start = true;
}

void ObjectCarTruckle::OnCollisionExit2D(const Collision2D& collision) {
    Player* player = PlayerOf(collision);
    if (!player)
        return;
    player->Reset();
    UnRegMove();
    // The target is kept, so a cart left short of it stands still and resumes towards it when the
    // ball lands again.
    m_start = false;
}

void ObjectCarTruckle::LateUpdate() {
    if (!m_start || !m_truckle)
        return;
    const Vector3 now = m_truckle->localPosition();
    m_lastPosX = now.x;
    m_truckle->SetLocalPosition(now + (m_target - now) * kFollow);
    // Measured from the position after the move, so the wheels slow down with the cart: a gap of 1
    // gives 0.05, the next frame 0.0475.
    const float dx = m_truckle->localPosition().x - m_lastPosX;
    TurnWheel(m_wheelLeft, dx);
    TurnWheel(m_wheelRight, dx);
}

}  // namespace bopli
