#pragma once

#include "tools/synth/Signal.h"

namespace bopli::synth {

// One-pole filters. The cutoff sweeps exponentially from `cutoff` to `endCutoff` over the
// buffer (0: fixed). With Edges::Loop the filter runs as if the clip repeated, so the seam
// stays smooth.
void LowPass(Samples& samples, float cutoff, float endCutoff = 0, Edges edges = Edges::Cut);
void HighPass(Samples& samples, float cutoff, Edges edges = Edges::Cut);

// Feedback delay: repeats every `delay` seconds, each `feedback` times the previous.
void Echo(Samples& samples, float delay, float feedback, Edges edges = Edges::Cut);

// Amplitude wobble: the level dips by up to `depth` (0..1) `rate` times a second. A loop
// stays seamless when it lasts a whole number of wobbles.
void Tremolo(Samples& samples, float rate, float depth);

// Drops the end of a sound that stays below `threshold`.
void TrimTail(Samples& samples, float threshold);

// Scales so the loudest sample reaches `peak`; a silent buffer stays silent.
void Normalize(Samples& samples, float peak);

}  // namespace bopli::synth
