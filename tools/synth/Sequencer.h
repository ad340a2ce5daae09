#pragma once

#include <string_view>
#include <vector>

#include "tools/synth/Signal.h"
#include "tools/synth/Tone.h"

namespace bopli::synth {

// How a part sounds its notes: the tone's pitch and hold are set per note.
struct Instrument {
    Tone tone = {};
    float legato = 0.9f;      // share of a note's steps held before the release
    float overtone = 0;       // gain of a second partial, relative to the first
    float overtoneRatio = 2;  // its frequency over the note's
};

// One line of a song: a score (see ParseScore) played on an instrument. Drum hits ignore the
// instrument.
struct Part {
    std::string_view score;
    Instrument instrument = {};
    float gain = 1;
    float lowPass = 0;  // Hz; 0 leaves the part as it is
};

// Parts played together, step by step. A part shorter than the longest repeats. A looping
// song lasts exactly its steps and its tails wrap to the start; a jingle keeps its tails.
struct Song {
    float tempo = 120;     // beats per minute
    int stepsPerBeat = 2;  // score tokens per beat
    std::vector<Part> parts = {};
    Edges edges = Edges::Loop;
    float echoDelay = 0;  // seconds; 0 for none
    float echoFeedback = 0;
};

Samples RenderSong(const Song& song);

}  // namespace bopli::synth
