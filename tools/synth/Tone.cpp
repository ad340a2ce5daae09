/*
 * Renders a tone sample by sample, from wave value, envelope and gain, and mixes tones into larger
 * sounds. RenderCues sizes a buffer for the latest ending cue and passes each one to AddTone,
 * which renders it and adds it at its start.
 */
#include "tools/synth/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bopli::synth {

namespace {
float FrequencyAt(const Tone& tone, float time) {
    float frequency = tone.frequency;
    if (tone.endFrequency > 0 && tone.hold > 0) {
        // Capped at 1, so the end pitch stays through the release.
        const float progress = std::min(time / tone.hold, 1.0f);
        // Equal times give equal ratios: 400 to 1600 Hz passes 800 halfway. The start frequency
        // must not be zero.
        frequency *= std::pow(tone.endFrequency / tone.frequency, progress);
    }
    if (tone.vibratoDepth != 0) {
        const float wobble = std::sin(2 * std::numbers::pi_v<float> * tone.vibratoRate * time);
        frequency *= std::exp2(tone.vibratoDepth * wobble / 12);
    }
    return frequency;
}
}  // namespace

Samples RenderTone(const Tone& tone) {
    Samples out(SampleCount(tone.envelope.Length(tone.hold)));
    NoiseSource noise(tone.seed);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float value = tone.wave == Wave::Noise ? noise.Next() : WaveAt(tone.wave, phase);
        out[i] = value * tone.envelope.At(time, tone.hold) * tone.gain;
        // Phase is summed in cycles, so a changing pitch bends the wave without jumps, which
        // multiplying time by the current frequency would cause.
        phase += FrequencyAt(tone, time) / kSampleRate;
    }
    return out;
}

Samples RenderCues(std::span<const Cue> cues) {
    float length = 0;
    for (const Cue& cue : cues)
        length = std::max(length, cue.start + cue.tone.envelope.Length(cue.tone.hold));
    Samples out = Silence(length);
    for (const Cue& cue : cues)
        AddTone(out, cue.start, cue.tone);
    return out;
}

void AddTone(Samples& out, float start, const Tone& tone, Edges edges) {
    MixInto(out, RenderTone(tone), SampleCount(start), 1, edges);
}

}  // namespace bopli::synth
