#pragma once

#include "tools/synth/Signal.h"

namespace bopli::synth {

// Light percussion, added to `out` at `time` seconds.
void AddKick(Samples& out, float time, float gain, Edges edges = Edges::Cut);
void AddSnare(Samples& out, float time, float gain, Edges edges = Edges::Cut);
void AddHat(Samples& out, float time, float gain, Edges edges = Edges::Cut);

}  // namespace bopli::synth
