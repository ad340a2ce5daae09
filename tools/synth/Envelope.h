#pragma once

namespace bopli::synth {

// Amplitude over a note held for `hold` seconds: a linear attack to 1, an exponential decay
// towards `sustain`, then from the note's end a linear release to silence.
struct Envelope {
    float attack = 0.005f;  // seconds
    float decay = 0.1f;     // time constant, seconds
    float sustain = 0;      // level, 0..1
    float release = 0.05f;  // seconds

    float At(float time, float hold) const;
    float Length(float hold) const { return hold + release; }
};

}  // namespace bopli::synth
