#pragma once

#include "game/objects/MonsterChild.h"
#include "game/objects/ObjectMonsterFly3.h"

namespace bopli {

// The weak spot of ObjectMonsterFly3, where the ball can land on it.
class ObjectMonsterFly3Child : public MonsterWeakSpot<ObjectMonsterFly3> {};

}  // namespace bopli
