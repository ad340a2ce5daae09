#pragma once

#include "game/objects/MonsterChild.h"
#include "game/objects/ObjectMonsterMoveUpDown.h"

namespace bopli {

// The hanging monster's zone: hurts the ball.
class ObjectMonsterMoveUpDownChild : public HurtZone<ObjectMonsterMoveUpDown> {};

}  // namespace bopli
