/*
 * Filters, echo and level tools that change a whole sample buffer in place. Both filters rest on
 * one low pass, the high pass being the input minus its low-passed copy. For a loop, the filters
 * and the echo go over the clip twice, so its start already carries what its end left behind.
 */
#include "tools/synth/Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bopli::synth {

namespace {
// Smoothing factor of a one-pole low pass at `cutoff` Hz.
float PoleFor(float cutoff) {
    return 1 - std::exp(-2 * std::numbers::pi_v<float> * cutoff / kSampleRate);
}

// The sweep moves by equal ratios: halfway from 4000 to 1000 Hz it is at 2000, not 2500. A single
// sample has no span to sweep and would divide zero by zero.
float CutoffAt(float cutoff, float endCutoff, std::size_t i, std::size_t size) {
    if (size < 2)
        return cutoff;
    return cutoff * std::pow(endCutoff / cutoff, static_cast<float>(i) / (size - 1));
}

// Runs the low pass once; returns its state after the last sample.
float LowPassPass(Samples& samples, float cutoff, float endCutoff, float state, bool write) {
    const float fixedPole = PoleFor(cutoff);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float pole =
            endCutoff > 0 ? PoleFor(CutoffAt(cutoff, endCutoff, i, samples.size())) : fixedPole;
        state += pole * (samples[i] - state);
        if (write)
            samples[i] = state;
    }
    return state;
}
}  // namespace

void LowPass(Samples& samples, float cutoff, float endCutoff, Edges edges) {
    float state = 0;
    if (edges == Edges::Loop)  // warm up on the clip itself: its end precedes its start
        state = LowPassPass(samples, cutoff, endCutoff, state, false);
    LowPassPass(samples, cutoff, endCutoff, state, true);
}

void HighPass(Samples& samples, float cutoff, Edges edges) {
    Samples low = samples;
    LowPass(low, cutoff, 0, edges);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] -= low[i];
}

void Echo(Samples& samples, float delay, float feedback, Edges edges) {
    const std::size_t lag = SampleCount(delay);
    const std::size_t size = samples.size();
    // With a zero lag each sample would feed on itself, and a lag as long as the buffer has no
    // earlier sample to repeat, so both leave the sound as it is.
    if (lag == 0 || lag >= size)
        return;
    const Samples dry = samples;
    Samples wet(size, 0.0f);
    // Looping, the start hears the repeats of the end: a second pass carries them over.
    const int passes = edges == Edges::Loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < size; ++i) {
            if (i < lag && edges == Edges::Cut)
                continue;
            // In a loop the index wraps: with 100 samples and a lag of 30, sample 10 reads sample
            // 80.
            const std::size_t from = i < lag ? i + size - lag : i - lag;
            wet[i] = feedback * (dry[from] + wet[from]);
        }
    }
    for (std::size_t i = 0; i < size; ++i)
        samples[i] = dry[i] + wet[i];
}

void Tremolo(Samples& samples, float rate, float depth) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        // The cosine starts at 1, so the clip begins at its quietest, 1 - depth, and reaches full
        // level half a wobble later.
        const float wobble = 0.5f + 0.5f * std::cos(2 * std::numbers::pi_v<float> * rate * time);
        samples[i] *= 1 - depth * wobble;
    }
}

void TrimTail(Samples& samples, float threshold) {
    // The search runs backwards, and base() points just past the sample it finds, so that sample
    // is kept. If none is loud enough, the buffer ends up empty.
    auto last = std::find_if(samples.rbegin(), samples.rend(),
                             [threshold](float s) { return std::abs(s) >= threshold; });
    samples.erase(last.base(), samples.end());
}

void Normalize(Samples& samples, float peak) {
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    if (loudest == 0)
        return;
    const float gain = peak / loudest;
    for (float& s : samples)
        s *= gain;
}

}  // namespace bopli::synth
