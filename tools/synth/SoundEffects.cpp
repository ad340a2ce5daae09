// Short one-shot effects, each a few tones with sweeps, noise and filters.
#include "game/core/GameConstant.h"
#include "tools/synth/ClipGroups.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Tone.h"

namespace bopli::synth {

namespace {

using C = GameConstant;

// A quick tone of `hold` seconds decaying with time constant `decay`.
Tone Blip(Wave wave, float from, float to, float hold, float decay, float gain = 1) {
    // A `to` of 0 keeps the pitch steady. The release is short so that a blip ends quickly;
    // effects that need a longer or shorter tail change it on the returned tone.
    return {.wave = wave,
            .frequency = from,
            .endFrequency = to,
            .hold = hold,
            .envelope = {.attack = 0.002f, .decay = decay, .release = 0.03f},
            .gain = gain};
}

// The same sweep an octave higher, on another wave and quieter: a bright second layer.
Tone OctaveAbove(Tone tone, Wave wave, float gain) {
    // Doubling both ends keeps their ratio, so the layers sweep in parallel: 180 to 520 Hz becomes
    // 360 to 1040. A steady tone's end of 0 stays 0. The tone is a copy, so envelope and vibrato
    // carry over and must be set before the call.
    tone.wave = wave;
    tone.frequency *= 2;
    tone.endFrequency *= 2;
    // Replaces the gain of the source tone rather than scaling it.
    tone.gain = gain;
    return tone;
}

// A noise burst; the frequency is left at its default because noise ignores it. The 0.05 s release
// outlasts the hold of the shortest bursts and so makes up most of their length.
Tone Hiss(float hold, float attack, float decay, float sustain, std::uint32_t seed,
          float gain = 1) {
    return {.wave = Wave::Noise,
            .hold = hold,
            .envelope = {.attack = attack, .decay = decay, .sustain = sustain, .release = 0.05f},
            .gain = gain,
            .seed = seed};
}

Samples Click() {
    // The quiet triangle holds half as long as the sine, so it brightens only the onset.
    const Cue cues[] = {{0, Blip(Wave::Sine, 1000, 450, 0.02f, 0.015f)},
                        {0, Blip(Wave::Triangle, 2200, 1500, 0.01f, 0.006f, 0.2f)}};
    return RenderCues(cues);
}

Samples Bullet() {
    Samples out = RenderTone(Blip(Wave::Square, 1400, 250, 0.14f, 0.08f));
    LowPass(out, 4000);
    return out;
}

Samples Switch() {
    // Two ticks, the second lower. The longest layer of the first lasts 0.006 + 0.05 = 0.056 s, so
    // it is over when the second starts at 0.06 s.
    const Cue cues[] = {{0, Blip(Wave::Sine, 1800, 1500, 0.01f, 0.006f)},
                        {0, Hiss(0.006f, 0.001f, 0.003f, 0, 21, 0.3f)},
                        {0.06f, Blip(Wave::Sine, 1300, 1100, 0.01f, 0.008f)},
                        {0.06f, Hiss(0.006f, 0.001f, 0.003f, 0, 22, 0.3f)}};
    return RenderCues(cues);
}

Samples SwitchPress() {
    const Cue cues[] = {{0, Blip(Wave::Sine, 520, 240, 0.05f, 0.03f)},
                        {0, Hiss(0.008f, 0.001f, 0.004f, 0, 23, 0.4f)}};
    Samples out = RenderCues(cues);
    LowPass(out, 3000);
    return out;
}

// Noise heard through a moving low-pass: a rising cutoff makes it open up, a falling one makes it
// close down.
Samples Whoosh(float fromCutoff, float toCutoff, float attack, std::uint32_t seed) {
    Samples out = RenderTone(Hiss(0.35f, attack, 0.3f, 0.6f, seed));
    LowPass(out, fromCutoff, toCutoff);
    // A second pass over the same range makes the cutoff steeper, so less hiss leaks through above
    // it.
    LowPass(out, fromCutoff, toCutoff);
    return out;
}

Samples CloudIn() {
    // The slow attack swells while the cutoff rises.
    return Whoosh(300, 2500, 0.15f, 31);
}

Samples CloudOut() {
    // Runs the CloudIn cutoff range backwards with a quick attack, so the sound starts bright and
    // dulls.
    return Whoosh(2500, 300, 0.02f, 32);
}

Samples Springs() {
    Tone boing = Blip(Wave::Sine, 180, 520, 0.3f, 0.2f);
    // Set before the octave layer is copied from `boing`, so both layers wobble in step, 1.5
    // semitones either way.
    boing.vibratoRate = 14;
    boing.vibratoDepth = 1.5f;
    boing.envelope.release = 0.1f;
    const Cue cues[] = {{0, boing}, {0, OctaveAbove(boing, Wave::Triangle, 0.25f)}};
    return RenderCues(cues);
}

Samples EnemyShoot() {
    const Cue cues[] = {{0, Blip(Wave::Saw, 700, 140, 0.2f, 0.12f)},
                        {0, Hiss(0.03f, 0.001f, 0.02f, 0, 41, 0.5f)}};
    Samples out = RenderCues(cues);
    LowPass(out, 2500);
    return out;
}

Samples BallHurt() {
    const Cue cues[] = {{0, Blip(Wave::Sine, 220, 55, 0.18f, 0.1f)},
                        {0, Hiss(0.05f, 0.001f, 0.03f, 0, 51, 0.6f)}};
    Samples out = RenderCues(cues);
    // The cutoff lies above the whole 220 to 55 Hz sweep, so it mainly dulls the noise.
    LowPass(out, 700);
    return out;
}

Samples BallJump() {
    // Tripling the pitch rises an octave and a fifth over the hold.
    Tone spring = Blip(Wave::Triangle, 260, 780, 0.16f, 0.12f);
    spring.envelope.sustain = 0.3f;
    spring.envelope.release = 0.06f;
    const Cue cues[] = {{0, spring}, {0, OctaveAbove(spring, Wave::Sine, 0.2f)}};
    return RenderCues(cues);
}

Samples BallHurtEnemy() {
    // The square falls two octaves for the bite while the lower, louder sine gives the thump.
    const Cue cues[] = {{0, Blip(Wave::Square, 520, 130, 0.1f, 0.06f, 0.6f)},
                        {0, Blip(Wave::Sine, 160, 50, 0.12f, 0.07f)}};
    Samples out = RenderCues(cues);
    LowPass(out, 2500);
    return out;
}

Samples CollectCoin() {
    Tone first = Blip(Wave::Square, 988, 0, 0.06f, 0.2f, 0.5f);  // B5
    // Hold plus release is 0.06 + 0.01 = 0.07 s, exactly when the second note starts, so the two
    // never overlap. Change the three values together.
    first.envelope.release = 0.01f;
    Tone second = Blip(Wave::Square, 1319, 0, 0.05f, 0.15f, 0.5f);  // E6
    second.envelope.release = 0.25f;
    const Cue cues[] = {{0, first}, {0.07f, second}};
    Samples out = RenderCues(cues);
    LowPass(out, 6000);
    return out;
}

Samples Magnet() {
    Tone zap = Blip(Wave::Saw, 120, 1800, 0.25f, 0.15f);
    zap.vibratoRate = 30;
    zap.vibratoDepth = 3;
    const Cue cues[] = {{0, zap}, {0, Hiss(0.2f, 0.01f, 0.08f, 0, 61, 0.3f)}};
    Samples out = RenderCues(cues);
    // Filters the finished mix, so the saw and the hiss are softened alike.
    LowPass(out, 5000);
    return out;
}

Samples SpinStart() {
    Tone whir = Blip(Wave::Saw, 150, 900, 0.7f, 0.6f);
    whir.envelope.attack = 0.1f;
    whir.envelope.sustain = 0.6f;
    whir.envelope.release = 0.1f;
    whir.vibratoRate = 18;
    whir.vibratoDepth = 0.8f;
    Samples out = RenderTone(whir);
    // The cutoff opens from 2000 to 6000 Hz as the pitch climbs, so the whir brightens on its way
    // up.
    LowPass(out, 2000, 6000);
    return out;
}

Samples Mace() {
    Samples out = Whoosh(400, 3000, 0.1f, 71);
    // The partials are not whole multiples of 520 Hz (about 2.67 and 4.25 times), which makes the
    // ring sound metallic. Higher ones are quieter and decay faster.
    const Cue ring[] = {{0, Blip(Wave::Sine, 520, 0, 0.02f, 0.2f, 0.5f)},
                        {0, Blip(Wave::Sine, 1390, 0, 0.02f, 0.12f, 0.3f)},
                        {0, Blip(Wave::Sine, 2210, 0, 0.02f, 0.08f, 0.2f)}};
    // Added after the whoosh is filtered, so the ring keeps its highs. It starts at 0.3 s, while
    // the 0.4 s whoosh is still sounding.
    Overlay(out, RenderCues(ring), 0.3f);
    return out;
}

}  // namespace

// Lists the render functions without calling them, so nothing is synthesized here. They are local
// to this file, so a new effect needs an entry in this table to be reached from outside.
std::vector<ClipDefinition> SoundEffectClips() {
    return {
        {C::AUDIO_CLICK, false, 0.5f, Click},
        {C::AUDIO_OBJECT_BULLET, false, 0.55f, Bullet},
        {C::AUDIO_OBJECT_SWITCH, false, 0.6f, Switch},
        {C::AUDIO_OBJECT_SWITCH_PRESS, false, 0.6f, SwitchPress},
        {C::AUDIO_OBJECT_CLOUD_IN, false, 0.55f, CloudIn},
        {C::AUDIO_OBJECT_CLOUD_OUT, false, 0.55f, CloudOut},
        {C::AUDIO_OBJECT_SPRINGS, false, 0.7f, Springs},
        {C::AUDIO_OBJECT_ENEMI_SHOOT, false, 0.6f, EnemyShoot},
        {C::AUDIO_BALL_HURT, false, 0.8f, BallHurt},
        {C::AUDIO_BALL_JUMP, false, 0.6f, BallJump},
        {C::AUDIO_BALL_HURT_ENEMI, false, 0.7f, BallHurtEnemy},
        {C::AUDIO_EAT_COIN, false, 0.4f, CollectCoin},
        {C::AUDIO_MAGNET, false, 0.55f, Magnet},
        {C::AUDIO_SPIN_START, false, 0.5f, SpinStart},
        {C::AUDIO_OBJECT_MACE, false, 0.6f, Mace},
    };
}

}  // namespace bopli::synth
