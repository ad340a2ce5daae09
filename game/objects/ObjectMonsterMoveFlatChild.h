#pragma once

#include "game/objects/MonsterChild.h"
#include "game/objects/ObjectMonsterMoveFlat.h"

namespace bopli {

// The walker's side zone: hurts the ball while the walker lives.
class ObjectMonsterMoveFlatChild : public HurtZone<ObjectMonsterMoveFlat> {};

}  // namespace bopli
