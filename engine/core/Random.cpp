/*
 * Draws from a 64-bit Mersenne Twister whose state advances with use, so results depend on the
 * order of calls.
 */
#include "engine/core/Random.h"

#include <utility>

namespace bopli {

int Random::Range(int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive)
        std::swap(minInclusive, maxInclusive);
    return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(m_engine);
}

float Random::Range(float min, float max) {
    // An empty or reversed range yields min and leaves the engine state untouched.
    if (max <= min)
        return min;
    return std::uniform_real_distribution<float>(min, max)(m_engine);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace bopli
