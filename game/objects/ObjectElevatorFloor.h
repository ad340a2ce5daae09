#pragma once

#include "game/objects/Carrier.h"

namespace bopli {

// The moving floor of an ObjectElevator: it carries whoever stands on it.
class ObjectElevatorFloor : public Carrier {};

}  // namespace bopli
