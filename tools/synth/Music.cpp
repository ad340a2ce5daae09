// The two looping songs: eight bars on the home screen, twelve in the levels.
#include "game/core/GameConstant.h"
#include "tools/synth/ClipGroups.h"
#include "tools/synth/Instruments.h"
#include "tools/synth/Sequencer.h"

namespace bopli::synth {

namespace {

using C = GameConstant;

// Relaxed, in C: C Am F G, twice.
Samples HomeMusic() {
    // Two steps make a beat and eight make a bar, so the melody's 64 steps last 64 * 60 / (88 *
    // 2), about 21.8 s. The other parts are written as 32 or 8 steps, which divide 64 evenly; a
    // token too many or too few would break that fit.
    constexpr const char* kMelody = R"(
        E5 - - G5 - - E5 D5   C5 - - - A4 - - .     A4 - C5 - F5 - E5 D5   D5 - - - B4 - G4 .
        E5 - - G5 - - C6 -    B5 - A5 - E5 - - .    F5 - E5 - D5 - C5 -    D5 - - - - - . .)";
    constexpr const char* kKeys = R"(
        C4 G4 C5 G4 E4 G4 C5 G4   A3 E4 A4 E4 C4 E4 A4 E4
        F3 C4 F4 C4 A3 C4 F4 C4   G3 D4 G4 D4 B3 D4 G4 D4)";
    constexpr const char* kChords = R"(
        C4+E4+G4 - - - - - - -   A3+C4+E4 - - - - - - -
        F3+A3+C4 - - - - - - -   G3+B3+D4 - - - - - - -)";
    // Each bar gives the chord's root for two beats and then its fifth, as in C3 and G2.
    constexpr const char* kBass = R"(
        C3 - - - G2 - - -   A2 - - - E2 - - -   F2 - - - C3 - - -   G2 - - - D3 - - -)";
    // One bar: kick on the first beat, snare on the third, hats on the second and fourth.
    constexpr const char* kDrums = "k . h . s . h .";
    // The echo delay is one step at this tempo, 60 / (88 * 2) = 0.341 s. A new tempo needs a new
    // delay to keep the repeats on the beat grid.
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

// Upbeat, in G: G Em C D twice, then Em C G D.
Samples LevelMusic() {
    // Twelve bars of eight steps make 96 steps, which last 22.5 s at 128 beats a minute.
    constexpr const char* kMelody = R"(
        G5 . D5 . B4 . D5 .    E5 - D5 - B4 - G4 .    C5 . E5 . G5 . E5 C5   D5 - - - A4 - F#4 .
        G5 . D5 . B4 . D5 G5   B5 - A5 - G5 - E5 .    C5 E5 G5 C6 B5 - A5 .  A5 - - - F#5 - D5 .
        E5 . E5 . G5 . B5 .    A5 - G5 - E5 - C5 .    D5 . G5 . B5 . D6 .    C6 - B5 - A5 - F#5 .)";
    // The bass jumps between the root and its octave on every step, and is written out for all 96
    // steps because the chord order changes in the last four bars.
    constexpr const char* kBass = R"(
        G2 G3 G2 G3 G2 G3 G2 G3   E2 E3 E2 E3 E2 E3 E2 E3
        C2 C3 C2 C3 C2 C3 C2 C3   D2 D3 D2 D3 D2 D3 D2 D3
        G2 G3 G2 G3 G2 G3 G2 G3   E2 E3 E2 E3 E2 E3 E2 E3
        C2 C3 C2 C3 C2 C3 C2 C3   D2 D3 D2 D3 D2 D3 D2 D3
        E2 E3 E2 E3 E2 E3 E2 E3   C2 C3 C2 C3 C2 C3 C2 C3
        G2 G3 G2 G3 G2 G3 G2 G3   D2 D3 D2 D3 D2 D3 D2 D3)";
    // The rest before each chord moves it to the second half of the beat and also ends the chord
    // before it, so each stab lasts one step. C and D appear as G3+C4+E4 and F#3+A3+D4, which
    // keeps the voices close to the neighbouring chords.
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
    // The hat sounds on all eight steps, the snare marks the second and fourth beats, and the
    // extra kick on the sixth step pushes the bar forward.
    constexpr const char* kDrums = "k+h h s+h h k+h k+h s+h h";
    return RenderSong({.tempo = 128,
                       .stepsPerBeat = 2,
                       .parts = {{kMelody, Lead(), 0.8f, 3500},
                                 {kStabs, Pluck(), 0.25f, 2500},
                                 {kBass, Bass(), 0.7f, 1200},
                                 {kDrums, {}, 0.45f}},
                       .edges = Edges::Loop});
}

}  // namespace

std::vector<ClipDefinition> MusicClips() {
    return {
        {C::AUDIO_MUSIC_HOME, true, 0.7f, HomeMusic},
        {C::AUDIO_MUSIC_GAME, true, 0.7f, LevelMusic},
    };
}

}  // namespace bopli::synth
