/*
 * Sorts the colliders in a carrier's trigger by tag and passes each rider to the hook for its
 * kind. The default hooks all take or release the rider through Riding, with this carrier's
 * transform as the platform, and a subclass can replace one kind's behaviour without touching the
 * rest.
 */
#include "game/objects/Carrier.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameConstant.h"
#include "game/gameplay/Rider.h"

namespace bopli {

// Runs on every step of contact, not just the first, so a rider that was still on another carrier
// when it arrived can be taken later. An override of an enter hook must therefore tolerate
// repeated calls for the same rider.
void Carrier::OnTriggerStay2D(Collider2D& other) {
    const GameObject& object = other.gameObject();
    if (object.CompareTag(GameConstant::TAG_PLAYER))
        DoPlayerEnter(other);
    else if (object.CompareTag(GameConstant::TAG_OBJECT_BOX))
        DoBoxEnter(other);
    else if (object.CompareTag(GameConstant::TAG_MONSTER_MOVE_GROUND))
        DoMonsterEnter(other);
}

void Carrier::OnTriggerExit2D(Collider2D& other) {
    const GameObject& object = other.gameObject();
    if (object.CompareTag(GameConstant::TAG_PLAYER))
        DoPlayerExit(other);
    else if (object.CompareTag(GameConstant::TAG_OBJECT_BOX))
        DoBoxExit(other);
    else if (object.CompareTag(GameConstant::TAG_MONSTER_MOVE_GROUND))
        DoMonsterExit(other);
}

void Carrier::DoPlayerEnter(Collider2D& other) {
    Riding::Take(other, transform());
}

void Carrier::DoBoxEnter(Collider2D& other) {
    Riding::Take(other, transform());
}

void Carrier::DoMonsterEnter(Collider2D& other) {
    Riding::Take(other, transform());
}

void Carrier::DoPlayerExit(Collider2D& other) {
    Riding::Release(other, transform());
}

void Carrier::DoBoxExit(Collider2D& other) {
    Riding::Release(other, transform());
}

void Carrier::DoMonsterExit(Collider2D& other) {
    Riding::Release(other, transform());
}

}  // namespace bopli
