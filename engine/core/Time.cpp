/*
 * Keeps a scaled and an unscaled clock in step.
 */
#include "engine/core/Time.h"

namespace bopli {

void Time::Reset() {
    s_time = s_unscaledTime = s_deltaTime = s_unscaledDeltaTime = 0;
    s_timeScale = 1;
    s_frameCount = 0;
}

void Time::Advance(float unscaledDelta) {
    s_unscaledDeltaTime = unscaledDelta;
    // At scale 0.5 a 0.02 s frame adds 0.01 to s_time.
    s_deltaTime = unscaledDelta * s_timeScale;
    s_unscaledTime += unscaledDelta;
    s_time += s_deltaTime;
    ++s_frameCount;
}

}  // namespace bopli
