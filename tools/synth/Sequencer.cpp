/*
 * Turns a song's text scores into one mono buffer. The scores are parsed first, because the
 * longest one sets the step count and with it the buffer length. Each part is then played into a
 * line of its own, filtered there and mixed into the song, and the echo runs last over the whole
 * mix. Positions are whole multiples of one rounded step length, so parts stay aligned however
 * long the song is.
 */
#include "tools/synth/Sequencer.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Drums.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Score.h"

namespace bopli::synth {

namespace {

constexpr int kEchoRepeats = 4;      // the echo tail a jingle keeps
constexpr float kDrumLength = 0.2f;  // seconds; the longest drum hit

// Rounds a step to whole samples: 120 beats per minute with 2 steps per beat gives 60 * 44100 /
// 240 = 11025. Both song values are divisors and must not be zero.
std::size_t StepSamples(const Song& song) {
    return static_cast<std::size_t>(
        std::lround(60.0 * kSampleRate / (song.tempo * song.stepsPerBeat)));
}

void AddNote(Samples& out, std::size_t at, const ScoreEvent& event, const Instrument& instrument,
             float stepSeconds, Edges edges) {
    Tone tone = instrument.tone;
    tone.frequency = NoteFrequency(static_cast<float>(event.midiNote));
    // A two-step note at 0.25 s per step and legato 0.9 holds for 0.45 s; the release comes on
    // top.
    tone.hold = event.steps * stepSeconds * instrument.legato;
    const float startSeconds = static_cast<float>(at) / kSampleRate;
    AddTone(out, startSeconds, tone, edges);
    if (instrument.overtone > 0) {
        tone.frequency *= instrument.overtoneRatio;
        tone.gain *= instrument.overtone;
        AddTone(out, startSeconds, tone, edges);
    }
}

void AddEvent(Samples& out, std::size_t at, const ScoreEvent& event, const Instrument& instrument,
              float stepSeconds, Edges edges) {
    const float time = static_cast<float>(at) / kSampleRate;
    switch (event.hit) {
        case Hit::Kick:
            return AddKick(out, time, 1, edges);
        case Hit::Snare:
            return AddSnare(out, time, 1, edges);
        case Hit::Hat:
            return AddHat(out, time, 1, edges);
        case Hit::Note:
            return AddNote(out, at, event, instrument, stepSeconds, edges);
    }
}

}  // namespace

Samples RenderSong(const Song& song) {
    std::vector<ParsedScore> scores;
    int steps = 0;
    float tail = kDrumLength;  // what may sound after the last step
    for (const Part& part : song.parts) {
        scores.push_back(ParseScore(part.score));
        steps = std::max(steps, scores.back().steps);
        tail = std::max(tail, part.instrument.tone.envelope.release);
    }
    const std::size_t stepSamples = StepSamples(song);
    const float stepSeconds = static_cast<float>(stepSamples) / kSampleRate;
    std::size_t length = steps * stepSamples;
    // Only a cut song needs room for tails, since a looping one wraps them. A 0.3 s release with a
    // 0.25 s echo delay adds 0.3 + 4 * 0.25 = 1.3 s.
    if (song.edges == Edges::Cut)
        length += SampleCount(tail + kEchoRepeats * song.echoDelay);

    Samples mix(length, 0.0f);
    for (std::size_t p = 0; p < song.parts.size(); ++p) {
        const Part& part = song.parts[p];
        const ParsedScore& score = scores[p];
        // An empty score would never advance the repeat loop below, which would then run forever.
        if (score.steps == 0)
            continue;
        Samples line(length, 0.0f);
        for (int repeat = 0; repeat * score.steps < steps; ++repeat) {
            for (const ScoreEvent& event : score.events) {
                const int step = repeat * score.steps + event.step;
                // The last repeat may be partial: a 6-step score in a 16-step song starts at 0, 6
                // and 12, and its events from step 16 on are dropped, not wrapped.
                if (step < steps)
                    AddEvent(line, step * stepSamples, event, part.instrument, stepSeconds,
                             song.edges);
            }
        }
        // Filtering before the mix keeps the cutoff from touching the other parts.
        if (part.lowPass > 0)
            LowPass(line, part.lowPass, 0, song.edges);
        MixInto(mix, line, 0, part.gain, Edges::Cut);
    }
    if (song.echoDelay > 0)
        Echo(mix, song.echoDelay, song.echoFeedback, song.edges);
    return mix;
}

}  // namespace bopli::synth
