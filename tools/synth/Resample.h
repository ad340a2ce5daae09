#pragma once

#include "tools/synth/Signal.h"

namespace bopli::synth {

// The same sound at a rate `factor` times lower: a windowed-sinc low pass below the new
// half rate, then every factor-th sample. With Edges::Loop the filter reads across the seam,
// so a loop stays seamless. A factor of 1 returns the samples as they are.
Samples Decimate(const Samples& samples, int factor, Edges edges);

}  // namespace bopli::synth
