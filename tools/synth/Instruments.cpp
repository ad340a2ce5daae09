/*
 * Each function returns a preset for the sequencer: a tone with its wave and envelope, and
 * settings for how long notes ring and which overtone joins them. Fields left out keep their
 * defaults; a sustain of 0, for one, lets a sound fade away while its note is still held.
 */
#include "tools/synth/Instruments.h"

namespace bopli::synth {

Instrument Pluck() {
    Tone tone{.wave = Wave::Triangle,
              .envelope = {.attack = 0.003f, .decay = 0.22f, .release = 0.08f}};
    return {.tone = tone, .overtone = 0.25f, .overtoneRatio = 2};
}

Instrument Flute() {
    Tone tone{.wave = Wave::Triangle,
              .envelope = {.attack = 0.03f, .decay = 0.3f, .sustain = 0.7f, .release = 0.12f},
              .gain = 0.9f,
              .vibratoRate = 5,
              .vibratoDepth = 0.12f};
    return {.tone = tone, .legato = 0.92f, .overtone = 0.15f, .overtoneRatio = 2};
}

Instrument Bass() {
    Tone tone{.wave = Wave::Triangle,
              .envelope = {.attack = 0.005f, .decay = 0.25f, .sustain = 0.5f, .release = 0.06f}};
    return {.tone = tone, .legato = 0.85f};
}

Instrument Lead() {
    Tone tone{.wave = Wave::Square,
              .envelope = {.attack = 0.004f, .decay = 0.15f, .sustain = 0.55f, .release = 0.06f},
              .gain = 0.5f,
              .vibratoRate = 6,
              .vibratoDepth = 0.08f};
    return {.tone = tone, .legato = 0.8f};
}

// The overtone ratio of 2.76 is not a whole number, so it lies outside the harmonic series and
// gives the metallic colour.
Instrument Bell() {
    Tone tone{.wave = Wave::Sine, .envelope = {.attack = 0.002f, .decay = 0.25f, .release = 0.15f}};
    return {.tone = tone, .legato = 1, .overtone = 0.3f, .overtoneRatio = 2.76f};
}

Instrument Brass() {
    Tone tone{.wave = Wave::Saw,
              .envelope = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.75f, .release = 0.08f},
              .gain = 0.6f};
    return {.tone = tone, .legato = 0.9f};
}

// The attack is slow: a chord held for less than 0.25 s never reaches full level and is released
// from wherever it got to.
Instrument Pad() {
    Tone tone{.wave = Wave::Saw,
              .envelope = {.attack = 0.25f, .decay = 1, .sustain = 0.8f, .release = 0.4f},
              .gain = 0.3f};
    return {.tone = tone, .legato = 1};
}

}  // namespace bopli::synth
