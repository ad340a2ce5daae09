#pragma once

#include <cstdint>
#include <span>

#include "tools/synth/Envelope.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Signal.h"

namespace bopli::synth {

// One oscillator note: a wave, an optional exponential pitch sweep and vibrato, shaped by an
// envelope. A noise tone ignores the pitch.
struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440;   // Hz at the start
    float endFrequency = 0;  // Hz reached at the end of the hold; 0 keeps the pitch
    float hold = 0.1f;       // seconds before the release
    Envelope envelope = {};
    float gain = 1;
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    std::uint32_t seed = 1;  // of a noise tone
};

// A tone starting `start` seconds into a sound.
struct Cue {
    float start = 0;
    Tone tone = {};
};

// The whole note, release included.
Samples RenderTone(const Tone& tone);
// The cues mixed into a buffer just long enough for all of them.
Samples RenderCues(std::span<const Cue> cues);
// Adds the note to `out`, starting `start` seconds in.
void AddTone(Samples& out, float start, const Tone& tone, Edges edges = Edges::Cut);

}  // namespace bopli::synth
