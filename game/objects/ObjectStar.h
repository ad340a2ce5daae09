#pragma once

#include "game/objects/StarPickup.h"

namespace bopli {

// A star: one unit of the level's target.
class ObjectStar : public StarPickup {
protected:
    void Collected() override;
};

}  // namespace bopli
