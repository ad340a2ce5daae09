/*
 * Works out a note's level in two parts: the curve while it is held, then a straight fade from the
 * level reached when the hold ended.
 */
#include "tools/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace bopli::synth {

namespace {
float Held(const Envelope& e, float time) {
    if (time < e.attack)
        return time / e.attack;
    const float decayed = e.decay > 0 ? std::exp(-(time - e.attack) / e.decay) : 0;
    return e.sustain + (1 - e.sustain) * decayed;
}
}  // namespace

float Envelope::At(float time, float hold) const {
    if (time < 0 || time >= Length(hold))
        return 0;
    if (time < hold)
        return Held(*this, time);
    const float released = release > 0 ? 1 - (time - hold) / release : 0;
    // Starting from the held level avoids a jump, even when the note ends during its attack.
    return Held(*this, hold) * std::max(0.0f, released);
}

}  // namespace bopli::synth
