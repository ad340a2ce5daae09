// The building blocks of the synthesizer: scores, the sequencer's loops and the filters.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/synth/Effects.h"
#include "tools/synth/Instruments.h"
#include "tools/synth/Resample.h"
#include "tools/synth/Score.h"
#include "tools/synth/Sequencer.h"

namespace bopli::synth {
namespace {

TEST(ScoreTest, ReadsNotesDrumsChordsRestsAndHolds) {
    const ParsedScore score = ParseScore(" C4 - F#3+Bb5 .\n k+h  -  - A0 ");
    EXPECT_EQ(score.steps, 8);
    struct Expected {
        int step, steps;
        Hit hit;
        int midiNote;
    };
    const Expected expected[] = {
        {0, 2, Hit::Note, 60}, {2, 1, Hit::Note, 54}, {2, 1, Hit::Note, 82},
        {4, 3, Hit::Kick, 0},  {4, 3, Hit::Hat, 0},   {7, 1, Hit::Note, 21},
    };
    ASSERT_EQ(score.events.size(), std::size(expected));
    for (std::size_t i = 0; i < score.events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(score.events[i].step, expected[i].step);
        EXPECT_EQ(score.events[i].steps, expected[i].steps);
        EXPECT_EQ(score.events[i].hit, expected[i].hit);
        EXPECT_EQ(score.events[i].midiNote, expected[i].midiNote);
    }
}

TEST(ScoreTest, RefusesUnknownTokens) {
    for (const char* score : {"C", "H4", "C#", "C44", "Cx4", "x", "C4+", "+", "c4"}) {
        SCOPED_TRACE(score);
        EXPECT_THROW(ParseScore(score), std::invalid_argument);
    }
}

TEST(SequencerTest, ALoopLastsItsStepsExactlyAndItsLastNoteRingsIntoTheStart) {
    Song song{.tempo = 120, .stepsPerBeat = 2, .parts = {{". . . A4", Bell()}}};
    const Samples loop = RenderSong(song);
    EXPECT_EQ(loop.size(), 4u * 11025);
    float startLevel = 0;
    for (std::size_t i = 0; i < 2000; ++i)
        startLevel = std::max(startLevel, std::abs(loop[i]));
    EXPECT_GT(startLevel, 0.05f);  // the bell's decay, carried over the seam

    song.edges = Edges::Cut;
    const Samples jingle = RenderSong(song);
    EXPECT_GT(jingle.size(), loop.size());  // keeps its tail instead
    EXPECT_EQ(jingle[100], 0.0f);
}

TEST(SequencerTest, AShorterPartRepeatsToTheLongestOne) {
    const Song song{
        .tempo = 120, .stepsPerBeat = 2, .parts = {{". . . . . . . .", {}}, {"k . . .", {}}}};
    const Samples out = RenderSong(song);
    ASSERT_EQ(out.size(), 8u * 11025);
    // The kick at step 4 is the one at step 0 again.
    for (std::size_t i = 0; i < 4000; ++i)
        ASSERT_FLOAT_EQ(out[4 * 11025 + i], out[i]) << i;
}

// A looping filter behaves as if the clip had been playing forever: like the last copy of the
// clip played several times over.
TEST(EffectsTest, LoopingFiltersAndEchoesMatchTheSteadyState) {
    Samples clip(3000);
    for (std::size_t i = 0; i < clip.size(); ++i)
        clip[i] = i < 1500 ? 1.0f : -0.5f;  // a square wave, hard on filters at its seam
    auto steady = [&](auto effect) {
        Samples repeated;
        for (int copy = 0; copy < 6; ++copy)
            repeated.insert(repeated.end(), clip.begin(), clip.end());
        effect(repeated, Edges::Cut);
        return Samples(repeated.end() - clip.size(), repeated.end());
    };
    struct Case {
        const char* name;
        void (*effect)(Samples&, Edges);
    };
    const Case cases[] = {
        {"low pass", [](Samples& s, Edges edges) { LowPass(s, 200, 0, edges); }},
        {"high pass", [](Samples& s, Edges edges) { HighPass(s, 50, edges); }},
        {"echo", [](Samples& s, Edges edges) { Echo(s, 0.02f, 0.3f, edges); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Samples looped = clip;
        c.effect(looped, Edges::Loop);
        const Samples expected = steady(c.effect);
        for (std::size_t i = 0; i < clip.size(); ++i)
            ASSERT_NEAR(looped[i], expected[i], 0.01f) << i;
    }
}

TEST(EffectsTest, NormalizeAndTrimTail) {
    Samples s = {0.1f, -0.4f, 0.2f, 0.001f, -0.0005f, 0};
    Normalize(s, 0.8f);
    EXPECT_FLOAT_EQ(s[1], -0.8f);
    EXPECT_FLOAT_EQ(s[0], 0.2f);
    TrimTail(s, 0.002f);
    EXPECT_EQ(s.size(), 4u);  // 0.002 stays: it is not below the threshold
    Samples silent(10, 0.0f);
    Normalize(silent, 1);
    EXPECT_EQ(silent, Samples(10, 0.0f));
    TrimTail(silent, 0.002f);
    EXPECT_TRUE(silent.empty());
}

Samples Sine(float frequency, int rate, std::size_t count, float phase = 0) {
    Samples s(count);
    for (std::size_t i = 0; i < count; ++i)
        s[i] = std::sin(2 * std::numbers::pi_v<float> * frequency * static_cast<float>(i) / rate +
                        phase);
    return s;
}

// Halving the rate keeps the tones the new rate can hold at their level and takes out those it
// cannot, which would otherwise fold back as false, lower tones.
TEST(DecimateTest, KeepsTheTonesTheNewRateHoldsAndTakesOutTheRest) {
    struct Case {
        float frequency;
        float level;  // of the result, against the tone's own
        float within;
    };
    const Case cases[] = {{440, 1, 0.01f},   {4000, 1, 0.01f},  {9000, 1, 0.02f},
                          {12500, 0, 0.01f}, {16000, 0, 0.01f}, {21000, 0, 0.01f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        const Samples out = Decimate(Sine(c.frequency, kSampleRate, 44100), 2, Edges::Cut);
        ASSERT_EQ(out.size(), 22050u);
        double power = 0;
        for (std::size_t i = 1000; i < 21000; ++i)  // away from the cut edges
            power += double(out[i]) * out[i];
        const double level = std::sqrt(power / 20000 * 2);  // a full sine's power is 1/2
        EXPECT_NEAR(level, c.level, c.within);
        if (c.level == 1) {
            const Samples expected = Sine(c.frequency, kSampleRate / 2, 22050);
            for (std::size_t i = 1000; i < 21000; i += 7)
                ASSERT_NEAR(out[i], expected[i], 0.03f) << i;
        }
    }
}

// A loop reads across its seam: its first samples are those of the sound played over and over,
// while a cut sound fades in there.
TEST(DecimateTest, ALoopStaysSeamless) {
    const float top = std::numbers::pi_v<float> / 2;         // the loop starts and ends at its peak
    const Samples loop = Sine(441, kSampleRate, 4400, top);  // 44 whole cycles
    const Samples looped = Decimate(loop, 2, Edges::Loop);
    const Samples expected = Sine(441, kSampleRate / 2, 2200, top);
    ASSERT_EQ(looped.size(), expected.size());
    for (std::size_t i = 0; i < looped.size(); ++i)
        ASSERT_NEAR(looped[i], expected[i], 0.01f) << i;
    const Samples cut = Decimate(loop, 2, Edges::Cut);
    EXPECT_LT(cut[0], 0.9f);
    EXPECT_EQ(Decimate(loop, 1, Edges::Loop), loop);
}

// A cut sound fades the same way at both ends: a steady level whose last sample is at the
// centre of the last output ends as it starts, at the half of the filter that it covers.
TEST(DecimateTest, ACutSoundFadesAlikeAtBothEnds) {
    const Samples steady(4401, 1.0f);
    const Samples out = Decimate(steady, 2, Edges::Cut);
    ASSERT_EQ(out.size(), 2201u);
    EXPECT_NEAR(out.front(), out.back(), 1e-6f);
    EXPECT_GT(out.front(), 0.5f);
    EXPECT_LT(out.front(), 0.9f);
    EXPECT_NEAR(out[1100], 1.0f, 1e-5f);
}

}  // namespace
}  // namespace bopli::synth
