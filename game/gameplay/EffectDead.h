#pragma once

#include <functional>

#include "game/gameplay/OneShotEffect.h"

namespace bopli {

// The ball's death effect: calls onComplete (if set) when its animation ends, then goes.
class EffectDead : public OneShotEffect {
public:
    std::function<void()> onComplete;

protected:
    void Completed() override {
        if (onComplete)
            onComplete();
    }
};

}  // namespace bopli
