/*
 * Turns a text score into timed events in a single walk over its tokens, each taking one step. The
 * list of events still sounding carries over from token to token, which is how a dash lengthens a
 * whole chord. A token that cannot be read ends the parse with an exception.
 */
#include "tools/synth/Score.h"

#include <stdexcept>
#include <string>

namespace bopli::synth {

namespace {

std::invalid_argument BadToken(std::string_view token) {
    return std::invalid_argument("unknown score token '" + std::string(token) + "'");
}

// "C4", "F#3", "Bb5" -> MIDI note (C4 = 60).
int ParseNote(std::string_view name, std::string_view token) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw BadToken(token);
    int note = kSemitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b')
        note += name[at++] == '#' ? 1 : -1;
    // Exactly one digit has to follow, so C10 is refused. The length is tested first, which stops
    // C# from being read past its end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9')
        throw BadToken(token);
    // Octave 0 starts at note 12, so F#3 is 5 + 1 + 12 * 4 = 54.
    return note + 12 * (name[at] - '0' + 1);
}

ScoreEvent ParseSound(std::string_view sound, std::string_view token, int step) {
    ScoreEvent event{.step = step};
    if (sound == "k")
        event.hit = Hit::Kick;
    else if (sound == "s")
        event.hit = Hit::Snare;
    else if (sound == "h")
        event.hit = Hit::Hat;
    else
        event.midiNote = ParseNote(sound, token);
    return event;
}

}  // namespace

ParsedScore ParseScore(std::string_view score) {
    ParsedScore parsed;
    std::vector<std::size_t> sounding;  // events the previous step started or held
    std::size_t at = 0;
    while (true) {
        at = score.find_first_not_of(" \t\n", at);
        if (at == std::string_view::npos)
            break;
        const std::size_t end = std::min(score.find_first_of(" \t\n", at), score.size());
        const std::string_view token = score.substr(at, end - at);
        at = end;
        const int step = parsed.steps++;
        if (token == "-") {
            // After a rest or at the start of the score nothing is sounding, and the dash only
            // takes up a step.
            for (std::size_t index : sounding)
                ++parsed.events[index].steps;
            continue;
        }
        sounding.clear();
        if (token == ".")
            continue;
        // The loop also runs when from equals the size, so a trailing plus, as in C4+, yields an
        // empty sound that ParseNote rejects.
        for (std::size_t from = 0; from <= token.size();) {
            const std::size_t plus = std::min(token.find('+', from), token.size());
            // The size before the push is the new event's index. Indices stay valid when the
            // vector grows, which pointers would not.
            sounding.push_back(parsed.events.size());
            parsed.events.push_back(ParseSound(token.substr(from, plus - from), token, step));
            from = plus + 1;
        }
    }
    return parsed;
}

}  // namespace bopli::synth
