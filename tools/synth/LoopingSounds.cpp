// Effect loops. Each lasts a whole number of its oscillator cycles and wobbles, and whatever
// rings past the end continues from the start, so the loops repeat without a seam.
#include "game/core/GameConstant.h"
#include "tools/synth/ClipGroups.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Instruments.h"
#include "tools/synth/Tone.h"

namespace bopli::synth {

namespace {

using C = GameConstant;

// A constant tone lasting the whole loop.
Tone Drone(Wave wave, float frequency, float length, float gain, std::uint32_t seed = 1) {
    // Attack 0 with sustain 1 holds full level from the first sample, and release 0 makes the tone
    // end exactly at its hold, so nothing fades at the seam. Frequency times length has to be a
    // whole number for the wave to meet itself: 45 Hz over 2 s gives 90 cycles.
    return {.wave = wave,
            .frequency = frequency,
            .hold = length,
            .envelope = {.attack = 0, .sustain = 1, .release = 0},
            .gain = gain,
            .seed = seed};
}

Tone Tick(Wave wave, float frequency, float gain, std::uint32_t seed = 1) {
    return {.wave = wave,
            .frequency = frequency,
            .hold = 0.004f,
            .envelope = {.attack = 0.0005f, .decay = 0.004f, .release = 0.01f},
            .gain = gain,
            .seed = seed};
}

Samples HomeWheel() {
    constexpr float kLength = 0.48f;
    constexpr int kTicks = 4;
    Samples out = Silence(kLength);
    for (int i = 0; i < kTicks; ++i) {
        // The ticks are 0.12 s apart and alternate between two pitches. Their number has to stay
        // even, or the same pitch would sound twice in a row across the seam.
        const float at = i * kLength / kTicks;
        AddTone(out, at, Tick(Wave::Sine, i % 2 == 0 ? 3200.0f : 2500.0f, 1), Edges::Loop);
        AddTone(out, at, Tick(Wave::Noise, 0, 0.5f, 100 + i), Edges::Loop);
    }
    HighPass(out, 1500, Edges::Loop);
    return out;
}

Samples DoorSwitch() {
    constexpr float kLength = 1;
    Samples out = Silence(kLength);
    AddTone(out, 0, Drone(Wave::Saw, 55, kLength, 0.6f), Edges::Loop);
    AddTone(out, 0, Drone(Wave::Sine, 110, kLength, 0.4f), Edges::Loop);
    LowPass(out, 900, 0, Edges::Loop);
    // The noise has its own buffer because it is filtered at 400 Hz, well below the 900 Hz used
    // for the tones. Noise has no cycle to line up, so the looped filter is what smooths its seam.
    Samples grind = RenderTone(Drone(Wave::Noise, 0, kLength, 0.25f, 201));
    LowPass(grind, 400, 0, Edges::Loop);
    MixInto(out, grind, 0, 1, Edges::Loop);
    // Eight wobbles fit the one-second loop, so the level at the end meets the level at the start.
    Tremolo(out, 8, 0.3f);
    return out;
}

Samples Elevator() {
    constexpr float kLength = 2;
    Samples out = Silence(kLength);
    AddTone(out, 0, Drone(Wave::Triangle, 45, kLength, 0.6f), Edges::Loop);
    AddTone(out, 0, Drone(Wave::Sine, 90, kLength, 0.3f), Edges::Loop);
    Samples rumble = RenderTone(Drone(Wave::Noise, 0, kLength, 0.3f, 301));
    LowPass(rumble, 250, 0, Edges::Loop);
    MixInto(out, rumble, 0, 1, Edges::Loop);
    Tremolo(out, 1, 0.2f);
    // The clunks are added after the tremolo, so their level does not wobble, but before the last
    // low pass, which softens them along with the rest.
    for (float at : {0.0f, 1.0f}) {  // rail joints
        Tone clunk{.wave = Wave::Sine,
                   .frequency = 160,
                   .endFrequency = 90,
                   .hold = 0.04f,
                   .envelope = {.attack = 0.001f, .decay = 0.03f, .release = 0.03f},
                   .gain = 0.5f};
        AddTone(out, at, clunk, Edges::Loop);
    }
    LowPass(out, 1200, 0, Edges::Loop);
    return out;
}

Samples RainCoin() {
    constexpr float kLength = 2;
    constexpr int kPings = 28;
    static constexpr int kNotes[] = {84, 86, 88, 91, 93, 96, 98, 100};  // C major pentatonic
    Samples out = Silence(kLength);
    // The fixed seed gives the same shower on every run. Note, gain and time are drawn in turn
    // from one sequence, so an extra draw would change all the pings after it.
    NoiseSource random(401);
    const Instrument bell = Bell();
    for (int i = 0; i < kPings; ++i) {
        Tone ping = bell.tone;
        // Uniform() can return exactly 1, and the factor 7.999 then still gives index 7, the last
        // note. It has to follow the size of the table.
        const int note = kNotes[static_cast<int>(random.Uniform() * 7.999f)];
        ping.frequency = NoteFrequency(static_cast<float>(note));
        ping.hold = 0.03f;
        ping.envelope.decay = 0.08f;
        ping.gain = 0.5f + 0.5f * random.Uniform();
        // Pings are spaced by 2 / 28 s, about 0.071, and shifted by at most 0.03 s, so they sound
        // uneven but keep their order. The last may start near 1.96 s, and its ring wraps to the
        // start.
        AddTone(out, kLength * i / kPings + 0.03f * random.Uniform(), ping, Edges::Loop);
    }
    Echo(out, 0.125f, 0.3f, Edges::Loop);
    return out;
}

}  // namespace

std::vector<ClipDefinition> LoopingClips() {
    return {
        {C::AUDIO_HOME_WHEEL, true, 0.5f, HomeWheel},
        {C::AUDIO_OBJECT_DOOR_SWITCH, true, 0.45f, DoorSwitch},
        {C::AUDIO_OBJECT_ELEVATOR, true, 0.45f, Elevator},
        {C::AUDIO_RAIN_COIN, true, 0.5f, RainCoin},
    };
}

}  // namespace bopli::synth
