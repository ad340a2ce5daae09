#pragma once

#include "game/objects/MonsterChild.h"
#include "game/objects/ObjectMonsterFly1.h"

namespace bopli {

// The weak spot of ObjectMonsterFly1, where the ball can land on it.
class ObjectMonsterFly1Child : public MonsterWeakSpot<ObjectMonsterFly1> {};

}  // namespace bopli
