// The looping songs: eight bars on the home screen and one song for the levels of each world.
#include "game/core/GameConstant.h"
#include "tools/synth/ClipGroups.h"
#include "tools/synth/Instruments.h"
#include "tools/synth/Sequencer.h"

namespace bopli::synth {

namespace {

using C = GameConstant;

// Relaxed, in C: C Am F G, twice.
Samples HomeMusic() {
    // Each token is one step and two steps make a beat, so a bar is eight tokens and these eight
    // bars are 64 steps. Line breaks and wide gaps are plain whitespace to the parser. This is the
    // longest part and sets the song's length, so a token added or lost here moves the point where
    // the loop wraps.
    constexpr const char* kMelody = R"(
        E5 - - G5 - - E5 D5   C5 - - - A4 - - .     A4 - C5 - F5 - E5 D5   D5 - - - B4 - G4 .
        E5 - - G5 - - C6 -    B5 - A5 - E5 - - .    F5 - E5 - D5 - C5 -    D5 - - - - - . .)";
    // Four bars, 32 steps, repeated to fill the melody's 64. A shorter part has to divide the
    // longest one evenly, or its last pass is cut off at the loop point.
    constexpr const char* kKeys = R"(
        C4 G4 C5 G4 E4 G4 C5 G4   A3 E4 A4 E4 C4 E4 A4 E4
        F3 C4 F4 C4 A3 C4 F4 C4   G3 D4 G4 D4 B3 D4 G4 D4)";
    constexpr const char* kChords = R"(
        C4+E4+G4 - - - - - - -   A3+C4+E4 - - - - - - -
        F3+A3+C4 - - - - - - -   G3+B3+D4 - - - - - - -)";
    constexpr const char* kBass = R"(
        C3 - - - G2 - - -   A2 - - - E2 - - -   F2 - - - C3 - - -   G2 - - - D3 - - -)";
    constexpr const char* kDrums = "k . h . s . h .";
    // A step lasts 60 / 88 / 2 = 0.341 seconds, so the echo falls on the next step; a new tempo
    // needs a new delay to keep that. The 64 steps make about 21.8 seconds. The drum hits ignore
    // their empty instrument, and their low pass stays 0, which leaves them unfiltered.
    return RenderSong({.tempo = 88,
                       .stepsPerBeat = 2,
                       .parts = {{kMelody, Flute(), 0.9f, 4000},
                                 {kKeys, Pluck(), 0.35f, 3000},
                                 {kChords, Pad(), 0.35f, 1200},
                                 {kBass, Bass(), 0.7f, 1500},
                                 {kDrums, {}, 0.3f}},
                       .edges = Edges::Loop,
                       .echoDelay = 0.341f,
                       .echoFeedback = 0.2f});
}

// Meadow: upbeat, in G: G Em C D twice, then Em C G D.
Samples MeadowMusic() {
    // Twelve bars, 96 steps.
    constexpr const char* kMelody = R"(
        G5 . D5 . B4 . D5 .    E5 - D5 - B4 - G4 .    C5 . E5 . G5 . E5 C5   D5 - - - A4 - F#4 .
        G5 . D5 . B4 . D5 G5   B5 - A5 - G5 - E5 .    C5 E5 G5 C6 B5 - A5 .  A5 - - - F#5 - D5 .
        E5 . E5 . G5 . B5 .    A5 - G5 - E5 - C5 .    D5 . G5 . B5 . D6 .    C6 - B5 - A5 - F#5 .)";
    // Written out for all twelve bars because the last four change the order to Em C G D. A
    // repeated four-bar line would put G under the melody's Em there.
    constexpr const char* kBass = R"(
        G2 G3 G2 G3 G2 G3 G2 G3   E2 E3 E2 E3 E2 E3 E2 E3
        C2 C3 C2 C3 C2 C3 C2 C3   D2 D3 D2 D3 D2 D3 D2 D3
        G2 G3 G2 G3 G2 G3 G2 G3   E2 E3 E2 E3 E2 E3 E2 E3
        C2 C3 C2 C3 C2 C3 C2 C3   D2 D3 D2 D3 D2 D3 D2 D3
        E2 E3 E2 E3 E2 E3 E2 E3   C2 C3 C2 C3 C2 C3 C2 C3
        G2 G3 G2 G3 G2 G3 G2 G3   D2 D3 D2 D3 D2 D3 D2 D3)";
    // The chords sound on the odd steps, between the beats, where the bass plays its upper octave.
    // The rest that opens each row keeps them there; without it the row would shift onto the beats
    // and be a step short.
    constexpr const char* kStabs = R"(
        . G3+B3+D4 . G3+B3+D4 . G3+B3+D4 . G3+B3+D4
        . E3+G3+B3 . E3+G3+B3 . E3+G3+B3 . E3+G3+B3
        . G3+C4+E4 . G3+C4+E4 . G3+C4+E4 . G3+C4+E4
        . F#3+A3+D4 . F#3+A3+D4 . F#3+A3+D4 . F#3+A3+D4
        . G3+B3+D4 . G3+B3+D4 . G3+B3+D4 . G3+B3+D4
        . E3+G3+B3 . E3+G3+B3 . E3+G3+B3 . E3+G3+B3
        . G3+C4+E4 . G3+C4+E4 . G3+C4+E4 . G3+C4+E4
        . F#3+A3+D4 . F#3+A3+D4 . F#3+A3+D4 . F#3+A3+D4
        . E3+G3+B3 . E3+G3+B3 . E3+G3+B3 . E3+G3+B3
        . G3+C4+E4 . G3+C4+E4 . G3+C4+E4 . G3+C4+E4
        . G3+B3+D4 . G3+B3+D4 . G3+B3+D4 . G3+B3+D4
        . F#3+A3+D4 . F#3+A3+D4 . F#3+A3+D4 . F#3+A3+D4)";
    constexpr const char* kDrums = "k+h h s+h h k+h k+h s+h h";
    // 96 steps of 60 / 128 / 2 seconds last 22.5 seconds. The echo delay stays 0, so this song has
    // no echo.
    return RenderSong({.tempo = 128,
                       .stepsPerBeat = 2,
                       .parts = {{kMelody, Lead(), 0.8f, 3500},
                                 {kStabs, Pluck(), 0.25f, 2500},
                                 {kBass, Bass(), 0.7f, 1200},
                                 {kDrums, {}, 0.45f}},
                       .edges = Edges::Loop});
}

// Canyon: a dusty trot in D dorian: Dm C Bb A twice, flute over picked strings.
Samples CanyonMusic() {
    // The C#5 in the A bars lies outside D dorian: it is the third of A major and leads back to
    // the D on which the loop starts again. The strings play C#4 in the same bars, so the two have
    // to change together.
    constexpr const char* kMelody = R"(
        D5 - F5 - A5 - G5 F5   E5 - - - C5 - . .      D5 - F5 - Bb5 - A5 G5   A5 - - - E5 - C#5 .
        D5 . A4 . D5 . F5 .    E5 - G5 - E5 - C5 .    D5 - Bb4 - F5 - E5 D5   C#5 - - - A4 - - .)";
    constexpr const char* kStrings = R"(
        D4 A4 D5 A4 F4 A4 D5 A4   C4 G4 C5 G4 E4 G4 C5 G4
        Bb3 F4 Bb4 F4 D4 F4 Bb4 F4   A3 E4 A4 E4 C#4 E4 A4 E4)";
    // Half a bar on each chord's root, then half on its fifth, as D2 and A2 under Dm.
    constexpr const char* kBass = R"(
        D2 - - - A2 - - -   C2 - - - G2 - - -   Bb1 - - - F2 - - -   A1 - - - E2 - - -)";
    constexpr const char* kDrums = "k . h k s . h .";
    // One step is 60 / 104 / 2 = 0.288 seconds, again the echo's delay.
    return RenderSong({.tempo = 104,
                       .stepsPerBeat = 2,
                       .parts = {{kMelody, Flute(), 0.85f, 3800},
                                 {kStrings, Pluck(), 0.4f, 3000},
                                 {kBass, Bass(), 0.7f, 1300},
                                 {kDrums, {}, 0.35f}},
                       .edges = Edges::Loop,
                       .echoDelay = 0.288f,
                       .echoFeedback = 0.15f});
}

// Snow: calm bells in C over soft pads: C Am F G, then C Em F G.
Samples SnowMusic() {
    // Both halves open with the same five steps and part ways within the first bar.
    constexpr const char* kMelody = R"(
        E5 - G5 - C6 - - -    B5 - A5 - E5 - - -    F5 - A5 - C6 - A5 -    G5 - - - - - . .
        E5 - G5 - C6 - E6 -   D6 - B5 - G5 - - -    A5 - G5 - F5 - E5 -    D5 - - - - - . .)";
    // All eight bars are spelled out, as in the bass, since the second half has Em where the first
    // has Am. The holds keep each chord sounding for its whole bar; rests in their place would end
    // it after one step.
    constexpr const char* kChords = R"(
        C4+E4+G4 - - - - - - -   A3+C4+E4 - - - - - - -   F3+A3+C4 - - - - - - -
        G3+B3+D4 - - - - - - -   C4+E4+G4 - - - - - - -   E3+G3+B3 - - - - - - -
        F3+A3+C4 - - - - - - -   G3+B3+D4 - - - - - - -)";
    constexpr const char* kBass = R"(
        C3 - - - - - - -   A2 - - - - - - -   F2 - - - - - - -   G2 - - - - - - -
        C3 - - - - - - -   E2 - - - - - - -   F2 - - - - - - -   G2 - - - - - - -)";
    constexpr const char* kDrums = ". . h . . . h .";
    // The echo comes one step later, 60 / 92 / 2 = 0.326 seconds, at 0.3 of the level, and the
    // next repeat at 0.09.
    return RenderSong({.tempo = 92,
                       .stepsPerBeat = 2,
                       .parts = {{kMelody, Bell(), 0.7f, 5000},
                                 {kChords, Pad(), 0.45f, 1500},
                                 {kBass, Bass(), 0.55f, 1000},
                                 {kDrums, {}, 0.2f}},
                       .edges = Edges::Loop,
                       .echoDelay = 0.326f,
                       .echoFeedback = 0.3f});
}

// Caves: sparse and echoing, in A minor: Am F Dm E.
Samples CavesMusic() {
    // In the first three bars of each half the notes start on steps 0, 3 and 6, with rests between
    // them. The echo is one step long, 60 / 84 / 2 = 0.357 seconds, so its first repeat falls into
    // a rest. Notes held or added there would cover it.
    constexpr const char* kMelody = R"(
        A4 . . C5 . . E5 .    F5 . . E5 . . C5 .    D5 . . F5 . . A5 .    G#5 - - - E5 - - .
        A5 . . E5 . . C5 .    C5 . . A4 . . F4 .    D5 . . F5 . . D5 .    E5 - - - B4 - G#4 .)";
    constexpr const char* kChords = R"(
        A3+C4+E4 - - - - - - -   F3+A3+C4 - - - - - - -
        D3+F3+A3 - - - - - - -   E3+G#3+B3 - - - - - - -)";
    constexpr const char* kBass = R"(
        A1 - - - - - - -   F1 - - - - - - -   D2 - - - - - - -   E2 - - - - - - -)";
    constexpr const char* kDrums = "k . . . . . h .";
    return RenderSong({.tempo = 84,
                       .stepsPerBeat = 2,
                       .parts = {{kMelody, Pluck(), 0.85f, 2600},
                                 {kChords, Pad(), 0.4f, 900},
                                 {kBass, Bass(), 0.75f, 800},
                                 {kDrums, {}, 0.3f}},
                       .edges = Edges::Loop,
                       .echoDelay = 0.357f,
                       .echoFeedback = 0.35f});
}

// Castle: a brass march in C minor: Cm Ab Bb G twice.
Samples CastleMusic() {
    // The B natural in the G bars is the third of G major and leads back to C minor at the turn of
    // each half.
    constexpr const char* kMelody = R"(
        C5 - C5 . Eb5 - G5 -   Ab5 - G5 - Eb5 - C5 .   Bb4 - D5 - F5 - Bb5 -   G5 - - - D5 - B4 .
        C5 . Eb5 . G5 . C6 .   Ab5 - C6 - Ab5 - Eb5 .  F5 - D5 - Bb4 - D5 F5   G5 - - - B4 - D5 .)";
    // These chords take the odd steps and the bass notes the even ones, so the two alternate and
    // never start together. A token added to or lost from either row breaks that for the rest of
    // the pass.
    constexpr const char* kStabs = R"(
        . C4+Eb4+G4 . C4+Eb4+G4 . C4+Eb4+G4 . C4+Eb4+G4
        . Ab3+C4+Eb4 . Ab3+C4+Eb4 . Ab3+C4+Eb4 . Ab3+C4+Eb4
        . Bb3+D4+F4 . Bb3+D4+F4 . Bb3+D4+F4 . Bb3+D4+F4
        . G3+B3+D4 . G3+B3+D4 . G3+B3+D4 . G3+B3+D4)";
    constexpr const char* kBass = R"(
        C2 . C3 . C2 . C3 .   Ab1 . Ab2 . Ab1 . Ab2 .
        Bb1 . Bb2 . Bb1 . Bb2 .   G1 . G2 . G1 . G2 .)";
    constexpr const char* kDrums = "k . s . k k s .";
    // At 60 / 112 / 2 = 0.268 seconds a step, the 64 steps last about 17.1 seconds.
    return RenderSong({.tempo = 112,
                       .stepsPerBeat = 2,
                       .parts = {{kMelody, Brass(), 0.7f, 3200},
                                 {kStabs, Pluck(), 0.3f, 2200},
                                 {kBass, Bass(), 0.7f, 1200},
                                 {kDrums, {}, 0.45f}},
                       .edges = Edges::Loop});
}

}  // namespace

// The loop flag has to match the Edges::Loop each song is rendered with. WriteAllClips also picks
// the decimation's edges by it, so with false a lower rate would filter the ends as cuts and spoil
// the seam. The songs are passed as functions, so building this list renders nothing.
std::vector<ClipDefinition> MusicClips() {
    return {
        {C::AUDIO_MUSIC_HOME, true, 0.7f, HomeMusic},
        {C::AUDIO_MUSIC_MEADOW, true, 0.7f, MeadowMusic},
        {C::AUDIO_MUSIC_CANYON, true, 0.7f, CanyonMusic},
        {C::AUDIO_MUSIC_SNOW, true, 0.7f, SnowMusic},
        {C::AUDIO_MUSIC_CAVES, true, 0.7f, CavesMusic},
        {C::AUDIO_MUSIC_CASTLE, true, 0.7f, CastleMusic},
    };
}

}  // namespace bopli::synth
