/*
 * Maps an entry's growing track time to a position within its animation.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace bopli {

float TrackEntry::animationTime() const {
    const float duration = m_animation->duration;
    if (duration <= 0)
        return 0;
    // With duration 2 and track time 5, a looping entry gives 1 and a non-looping one 2.
    return m_loop ? std::fmod(m_trackTime, duration) : std::min(m_trackTime, duration);
}

float TrackEntry::normalizedTime() const {
    const float duration = m_animation->duration;
    return duration > 0 ? animationTime() / duration : 1;
}

}  // namespace bopli
