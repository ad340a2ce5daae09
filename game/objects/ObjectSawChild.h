#pragma once

#include "game/objects/MonsterChild.h"
#include "game/objects/ObjectSaw.h"

namespace bopli {

// The saw blade's zone: hurts the ball by the saw's damage (m_owner is the saw).
class ObjectSawChild : public HurtZone<ObjectSaw> {};

}  // namespace bopli
