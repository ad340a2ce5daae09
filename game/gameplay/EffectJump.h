#pragma once

#include "game/gameplay/OneShotEffect.h"

namespace bopli {

// The puff where the ball lands on or leaves the ground; goes when its animation ends.
class EffectJump : public OneShotEffect {};

}  // namespace bopli
