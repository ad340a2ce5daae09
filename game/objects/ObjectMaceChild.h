#pragma once

#include "game/objects/MonsterChild.h"
#include "game/objects/ObjectMace.h"

namespace bopli {

// The mace head's zone: hurts the ball by the mace's damage (m_owner is the mace).
class ObjectMaceChild : public HurtZone<ObjectMace> {};

}  // namespace bopli
