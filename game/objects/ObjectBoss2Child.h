#pragma once

#include "game/objects/BossWeakSpot.h"
#include "game/objects/ObjectBoss2.h"

namespace bopli {

// The weak spot of ObjectBoss2.
class ObjectBoss2Child : public BossWeakSpot<ObjectBoss2> {};

}  // namespace bopli
