#pragma once

#include "game/objects/StarPickup.h"

namespace bopli {

// A treasure key: counted for the treasure chest of the home screen when the level is won.
class ObjectKeySpecial : public StarPickup {
protected:
    void Collected() override;
};

}  // namespace bopli
