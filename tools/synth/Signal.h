#pragma once

#include <cstddef>
#include <vector>

namespace bopli::synth {

constexpr int kSampleRate = 44100;

// Mono samples in -1..1 at kSampleRate.
using Samples = std::vector<float>;

// What happens to sound that runs past the end of a buffer: it is cut, or, for a clip that
// repeats, it continues from the start so the loop has no seam.
enum class Edges { Cut, Loop };

std::size_t SampleCount(float seconds);
Samples Silence(float seconds);

// Adds `source` times `gain` into `out` from sample `offset` on.
void MixInto(Samples& out, const Samples& source, std::size_t offset, float gain, Edges edges);

// Adds `source` times `gain` into `out` from `start` seconds on, lengthening `out` to fit.
void Overlay(Samples& out, const Samples& source, float start, float gain = 1);

}  // namespace bopli::synth
