#pragma once

#include <string_view>
#include <vector>

namespace bopli::synth {

enum class Hit { Note, Kick, Snare, Hat };

struct ScoreEvent {
    int step = 0;   // where it starts
    int steps = 1;  // how long it lasts
    Hit hit = Hit::Note;
    int midiNote = 0;  // of a note
};

struct ParsedScore {
    int steps = 0;
    std::vector<ScoreEvent> events;
};

// A score is whitespace-separated tokens, one per step: a note ("C4", "F#3", "Bb5"), a drum
// hit ("k" kick, "s" snare, "h" hat), several joined by '+' ("C4+E4+G4", "k+h"), "." for a
// rest and "-" to hold what the previous step started. Throws std::invalid_argument on a token
// it does not know.
ParsedScore ParseScore(std::string_view score);

}  // namespace bopli::synth
