#pragma once

#include "engine/core/Math.h"

namespace bopli {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger, or the mouse while its button is held, in screen pixels.
struct Touch {
    int id = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

// The touch id of the mouse while its button is held.
inline constexpr int kMouseTouchId = -1;

}  // namespace bopli
