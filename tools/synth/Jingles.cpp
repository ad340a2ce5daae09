// Short tunes, played once.
#include "game/core/GameConstant.h"
#include "tools/synth/ClipGroups.h"
#include "tools/synth/Instruments.h"
#include "tools/synth/Sequencer.h"

namespace bopli::synth {

namespace {

using C = GameConstant;

// Edges::Cut is fixed here, since these tunes do not repeat, and the echo is off by default. A
// step lasts 60 / (tempo * stepsPerBeat) seconds, so 150 with 4 steps gives 0.1 s.
Samples Jingle(float tempo, int stepsPerBeat, std::vector<Part> parts, float echoDelay = 0,
               float echoFeedback = 0) {
    return RenderSong({.tempo = tempo,
                       .stepsPerBeat = stepsPerBeat,
                       .parts = std::move(parts),
                       .edges = Edges::Cut,
                       .echoDelay = echoDelay,
                       .echoFeedback = echoFeedback});
}

// The four dashes stretch C7 to five steps, 0.5 s. The echo delay equals one step, so the repeats
// land on the following notes.
Samples SaveBall() {
    return Jingle(150, 4, {{"C6 E6 G6 C7 - - - -", Bell()}}, 0.1f, 0.3f);
}

Samples CollectItem() {
    return Jingle(200, 4, {{"C6 E6 G6 C7 E7 G7 - -", Bell()}}, 0.09f, 0.35f);
}

// The pad chord is held under the whole tune, eight steps or 0.75 s, while the plucked notes climb
// over it.
Samples BonusHeart() {
    return Jingle(
        160, 4, {{"A5 C#6 E6 A6 - - - -", Pluck()}, {"A4+C#5+E5 - - - - - - -", Pad(), 0.6f, 2500}},
        0.12f, 0.25f);
}

Samples CheckPoint() {
    return Jingle(150, 4, {{"G5 - D6 - - - - -", Bell()}}, 0.12f, 0.3f);
}

Samples BallHelp() {
    return Jingle(160, 4, {{"E5 - - C5 - - - -", Flute()}});
}

// Three steps make a beat here. The line sinks by semitones, two steps a note, until E4 is held
// for the last six.
Samples BallDead() {
    return Jingle(150, 3, {{"G4 - F#4 - F4 - E4 - - - - -", Lead(), 1, 1800}});
}

// The second part climbs an octave below the first and opens into a full chord on the fourth step,
// just as the melody reaches C6.
Samples BallComplete() {
    return Jingle(150, 4,
                  {{"C5 E5 G5 C6 - - - -", Pluck()},
                   {"C4 E4 G4 C5+E5+G5 - - - -", Lead(), 0.5f, 3000},
                   {"C3 - - - C3 - - -", Bass(), 0.8f}});
}

// The three parts have 16 steps each, so they stay aligned. The drum part passes an empty
// instrument because its tokens name hits, not pitches.
Samples HomeOpen() {
    return Jingle(130, 4,
                  {{"G4 G4 G4 C5 - - E5 - G5 - - - - - - -", Brass(), 1, 3000},
                   {"C3 . . . C3 - - - C3 - - - - - - -", Bass(), 0.8f},
                   {"s s s k . . . . k+s . . . . . . .", {}, 0.7f}});
}

// Each part again fills 16 steps; a token added to one has to be matched in the others. On the
// thirteenth step the top chord, the bass and the joined kick and snare arrive together.
Samples Victory() {
    return Jingle(130, 4,
                  {{"G4 C5 E5 G5 . E5 G5 - C6 - - - - - - -", Lead(), 1, 3500},
                   {"C4+E4 - - - - - - - E4+G4 - - - E4+G4+C5 - - -", Pad(), 0.7f, 2000},
                   {"C3 - - - G2 - - - C3 - - - C3 - - -", Bass(), 0.9f},
                   {"k . . . s . . . k . k . k+s . . .", {}, 0.6f}},
                  0.16f, 0.2f);
}

Samples GameOver() {
    return Jingle(90, 2,
                  {{"E5 D5 C5 B4 A4 - - -", Flute()}, {"A2 G2 F2 E2 A2 - - -", Bass(), 0.8f}}, 0.2f,
                  0.2f);
}

Samples SpinWin() {
    return Jingle(160, 4,
                  {{"C6 G5 C6 E6 G6 - - - - -", Bell()},
                   {"C5 . C5 E5 G5 - - - - -", Lead(), 0.5f, 3000},
                   {"k h k h k+s . . . . .", {}, 0.6f}},
                  0.1f, 0.25f);
}

}  // namespace

// Each row gives the name, the loop flag, the peak and the render function. RenderClip scales the
// finished tune to the peak, so the gains inside a tune only set the balance between its parts.
std::vector<ClipDefinition> JingleClips() {
    return {
        {C::AUDIO_OBJECT_SAVE_BALL, false, 0.65f, SaveBall},
        {C::AUDIO_EAT_ITEM, false, 0.6f, CollectItem},
        {C::AUDIO_BONUS_HEART, false, 0.65f, BonusHeart},
        {C::AUDIO_OBJECT_CHECK_POINT, false, 0.6f, CheckPoint},
        {C::AUDIO_BALL_HELP, false, 0.6f, BallHelp},
        {C::AUDIO_OBJECT_BALL_DEAD, false, 0.4f, BallDead},
        {C::AUDIO_BALL_COMPLETE, false, 0.7f, BallComplete},
        {C::AUDIO_HOME_OPEN, false, 0.7f, HomeOpen},
        {C::AUDIO_VICTORY, false, 0.75f, Victory},
        {C::AUDIO_GAMEOVER, false, 0.7f, GameOver},
        {C::AUDIO_SPIN_WIN, false, 0.7f, SpinWin},
    };
}

}  // namespace bopli::synth
