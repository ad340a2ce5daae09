/*
 * Converts seconds to sample counts and adds one buffer into another; Overlay grows its target
 * first and leaves the adding to MixInto.
 */
#include "tools/synth/Signal.h"

#include <cmath>

namespace bopli::synth {

// Rounds to the nearest sample; negative times give 0 rather than a huge unsigned count.
std::size_t SampleCount(float seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Samples Silence(float seconds) {
    return Samples(SampleCount(seconds), 0.0f);
}

void MixInto(Samples& out, const Samples& source, std::size_t offset, float gain, Edges edges) {
    const std::size_t size = out.size();
    // An empty buffer has nowhere to wrap to, and the modulo below would divide by zero.
    if (size == 0)
        return;
    for (std::size_t i = 0; i < source.size(); ++i) {
        std::size_t at = offset + i;
        if (at >= size) {
            if (edges == Edges::Cut)
                return;
            // In a 10-sample loop, position 23 lands on 3, so a long source may wrap several
            // times.
            at %= size;
        }
        out[at] += source[i] * gain;
    }
}

void Overlay(Samples& out, const Samples& source, float start, float gain) {
    const std::size_t offset = SampleCount(start);
    if (out.size() < offset + source.size())
        out.resize(offset + source.size(), 0.0f);
    MixInto(out, source, offset, gain, Edges::Cut);
}

}  // namespace bopli::synth
