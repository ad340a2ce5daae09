/*
 * Builds percussion hits from short tones and high-passed noise and adds them to the caller's
 * buffer at a time given in seconds. The noise seeds are fixed, so a hit does not vary from one
 * use to the next except by its gain.
 */
#include "tools/synth/Drums.h"

#include "tools/synth/Effects.h"
#include "tools/synth/Tone.h"

namespace bopli::synth {

namespace {

// A noise burst through a high pass.
Samples NoiseBurst(float hold, float decay, float highPass, std::uint32_t seed, float gain) {
    Samples out = RenderTone({.wave = Wave::Noise,
                              .hold = hold,
                              .envelope = {.attack = 0.001f, .decay = decay, .release = 0.02f},
                              .gain = gain,
                              .seed = seed});
    HighPass(out, highPass);
    return out;
}

}  // namespace

void AddKick(Samples& out, float time, float gain, Edges edges) {
    AddTone(out, time,
            {.wave = Wave::Sine,
             .frequency = 150,
             .endFrequency = 45,
             .hold = 0.12f,
             .envelope = {.attack = 0.002f, .decay = 0.09f, .release = 0.05f},
             .gain = gain},
            edges);
}

void AddSnare(Samples& out, float time, float gain, Edges edges) {
    // The noise and the tone are joined in a buffer of their own, so they start on the same sample
    // and are placed in the output as one hit. The tone, 0.05 + 0.03 s, fits within the noise, 0.1
    // + 0.02 s.
    Samples hit = NoiseBurst(0.1f, 0.045f, 1200, 7, 0.6f * gain);
    AddTone(hit, 0,
            {.wave = Wave::Triangle,
             .frequency = 200,
             .endFrequency = 160,
             .hold = 0.05f,
             .envelope = {.attack = 0.001f, .decay = 0.03f, .release = 0.03f},
             .gain = 0.5f * gain});
    MixInto(out, hit, SampleCount(time), 1, edges);
}

void AddHat(Samples& out, float time, float gain, Edges edges) {
    MixInto(out, NoiseBurst(0.03f, 0.012f, 7000, 11, gain), SampleCount(time), 1, edges);
}

}  // namespace bopli::synth
