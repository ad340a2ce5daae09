/*
 * Resets the ball during or after contact with the handle, choosing by the ball's current
 * transform parent.
 */
#include "game/objects/ObjectSwitchChild.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "game/core/GameConstant.h"
#include "game/gameplay/Player.h"

namespace bopli {

namespace {
Player* BallOf(const Collision2D& collision) {
    GameObject& object = collision.gameObject();
    return object.CompareTag(GameConstant::TAG_PLAYER) ? object.GetComponent<Player>() : nullptr;
}
}  // namespace

void ObjectSwitchChild::OnCollisionStay2D(const Collision2D& collision) {
    Player* ball = BallOf(collision);
    // A parent equal to the home one means the ball rides nothing; a ball on a carrier is left as
    // it is.
    if (ball && ball->transform().parent() == ball->m_home.parent)
        ball->Reset();
}

void ObjectSwitchChild::OnCollisionExit2D(const Collision2D& collision) {
    Player* ball = BallOf(collision);
    // Only a ball still parented to this handle is reset; one that has passed to another parent
    // keeps it.
    if (ball && ball->transform().parent() == &transform())
        ball->Reset();
}

}  // namespace bopli
