#pragma once

#include "game/objects/BossWeakSpot.h"
#include "game/objects/ObjectBoss1.h"

namespace bopli {

// The weak spot of ObjectBoss1.
class ObjectBoss1Child : public BossWeakSpot<ObjectBoss1> {};

}  // namespace bopli
