/*
 * Plays sequences frame by frame and compares positions and logged callbacks with timelines worked
 * out by hand. Each test builds its timeline first and then advances the engine, where 60 frames
 * make one second. Together they cover placing parts, looping, reversing, nesting and killing a
 * sequence from within. The order of entries in the shared log proves the order of events.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace bopli {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, PlaysItsPartsInTimelineOrderWithIntervalsAndCallbacks) {
    Sequence s = Tweens::NewSequence();
    // The resulting timeline: "begin" at 0, a wait until 0.5, the first move from 0.5 to 1 with
    // the joined one from 0.5 to 0.75, "middle" at 1, and the last move from 1 to 1.5.
    s.AppendCallback(Note("begin"));
    s.AppendInterval(0.5f);
    s.Append(Tweens::MoveX(transform, 1, 0.5f)
                 .SetEase(Ease::Linear)
                 .OnStart(Note("a start"))
                 .OnComplete(Note("a done")));
    // Join starts together with the part appended last and does not lengthen the sequence here, as
    // it is the shorter one.
    s.Join(Tweens::MoveY(transform, 2, 0.25f).OnComplete(Note("b done")));
    s.AppendCallback(Note("middle"));
    s.Append(Tweens::MoveX(transform, 3, 0.5f).OnStart(Note("c start")).OnComplete(Note("c done")));
    // InsertCallback takes an absolute time, so "quarter" fires during the initial wait although
    // it is added last.
    s.InsertCallback(0.25f, Note("quarter"));
    s.OnComplete(Note("sequence done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);

    engine.RunFrames(39);  // 0.15 s into the joined pair
    EXPECT_NEAR(X(), 0.3f, 1e-3f);
    // No ease was set on this move, so OutQuad is the default; 0.15 s of 0.25 s is progress 0.6.
    EXPECT_NEAR(transform.position().y, 2 * Evaluate(Ease::OutQuad, 0.6f), 1e-3f);
    engine.RunFrames(21);
    EXPECT_EQ(X(), 1);  // the second move starts from where the first ended
    engine.RunFrames(30);
    EXPECT_EQ(transform.position(), (Vector3{3, 2, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "quarter", "a start", "b done", "a done",
                                             "middle", "c start", "c done", "sequence done"}));
    // A finished sequence is killed unless SetAutoKill(false) was called.
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependShiftsEverythingLater) {
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(transform, 1, 0.5f).SetEase(Ease::Linear));
    // Each prepend pushes back what is already there by 0.25 s. The y move ends up at 0 to 0.25,
    // the wait lasts until 0.5, and the x move runs from 0.5 to 1, half done at frame 45.
    s.PrependInterval(0.25f);
    s.Prepend(Tweens::MoveY(transform, 1, 0.25f).SetEase(Ease::Linear));
    engine.RunFrames(15);
    EXPECT_EQ(transform.position().y, 1);
    engine.RunFrames(15);
    EXPECT_EQ(X(), 0);
    engine.RunFrames(15);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
}

// A back-and-forth journey with waits, repeated from its start forever.
TEST_F(SequenceTest, RestartLoopsReplayTheWholeTimeline) {
    int journeys = 0;
    transform.SetPosition({0, 0, 0});
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.5f);
    s.Append(Tweens::Path(transform, {{2, 0, 0}, {2, 2, 0}}, 1).SetEase(Ease::Linear));
    s.AppendInterval(0.5f);
    s.Append(Tweens::Path(transform, {{2, 0, 0}, {0, 0, 0}}, 1).SetEase(Ease::Linear));
    // One pass lasts 0.5 + 1 + 0.5 + 1 = 3 s, or 180 frames. The 270 frames run below complete it
    // once and stop at the end of the first path in the second pass.
    s.SetLoops(-1).OnStepComplete([&] { ++journeys; });
    engine.RunFrames(90);
    EXPECT_EQ(transform.position(), (Vector3{2, 2, 0}));
    engine.RunFrames(90);
    EXPECT_EQ(transform.position(), (Vector3{0, 0, 0}));
    engine.RunFrames(60);  // 0.5 s wait, then half of the first leg again
    EXPECT_NEAR(X(), 2, 1e-3f);
    engine.RunFrames(30);
    EXPECT_EQ(transform.position(), (Vector3{2, 2, 0}));
    EXPECT_EQ(journeys, 1);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, YoyoEaseAndBackwardsApplyToTheWholeTimeline) {
    GameObject& other = NewObject("other");
    Sequence yoyo = Tweens::NewSequence();
    yoyo.Append(Tweens::MoveX(transform, 1, 0.5f).SetEase(Ease::Linear));
    yoyo.Append(Tweens::MoveY(transform, 1, 0.5f).SetEase(Ease::Linear));
    // The ease bends time for the whole sequence, not for its parts: at 0.5 s, InQuad gives 0.25
    // of the timeline, which is 0.25 s into the first move.
    yoyo.SetLoops(2, LoopType::Yoyo).SetEase(Ease::InQuad);
    Sequence kept = Tweens::NewSequence();
    kept.Append(Tweens::MoveX(other.transform(), 4, 1).SetEase(Ease::Linear));
    kept.AppendCallback(Note("end"));
    // Without SetAutoKill(false) the sequence would be gone after its first second, and
    // PlayBackwards would have nothing to act on.
    kept.SetAutoKill(false).OnRewind(Note("rewound"));

    engine.RunFrames(30);  // InQuad over the timeline: 1/4 of it, half the x move
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_EQ(transform.position().y, 0);
    engine.RunFrames(30);
    EXPECT_EQ(transform.position(), (Vector3{1, 1, 0}));
    EXPECT_EQ(other.transform().position().x, 4);
    kept.PlayBackwards();
    engine.RunFrames(30);  // the way back mirrors the way there
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_EQ(transform.position().y, 0);
    EXPECT_NEAR(other.transform().position().x, 2, 1e-3f);
    engine.RunFrames(30);
    EXPECT_EQ(transform.position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(other.transform().position().x, 0);
    // "end" appears once: turning back from the end of the timeline does not fire that callback
    // again.
    EXPECT_EQ(log, (std::vector<std::string>{"end", "rewound"}));
    EXPECT_FALSE(yoyo.IsActive());
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndRefusedParts) {
    int warnings = 0;
    // The sink refers to a local variable, so it is removed below before the test returns.
    Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    Sequence inner = Tweens::NewSequence();
    inner.AppendCallback(Note("inner begin"));
    inner.Append(Tweens::MoveX(transform, 1, 0.25f));
    inner.AppendCallback(Note("inner end"));
    Sequence outer = Tweens::NewSequence();
    outer.AppendInterval(0.25f);
    outer.Append(inner);
    outer.AppendCallback(Note("outer end"));
    outer.Append(inner);  // already nested: refused
    outer.Append(outer);  // into itself: refused
    EXPECT_EQ(warnings, 2);
    Log::SetSink(nullptr);
    // The refused parts add no time: 0.25 s of waiting plus 0.25 s of the inner sequence.
    EXPECT_FLOAT_EQ(outer.Duration(), 0.5f);
    EXPECT_TRUE(inner.IsNested());
    inner.Kill();  // nested parts are played by their sequence
    engine.RunFrames(30);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner begin", "inner end", "outer end"}));
    EXPECT_FALSE(inner.IsActive());  // went with the outer sequence
}

TEST_F(SequenceTest, CallbackKillingItsSequenceStopsTheRest) {
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(transform, 1, 0.25f));
    // The kill comes at 0.25 s, exactly where the y move would begin. That move must neither start
    // nor change y, and the kill callback runs once.
    s.AppendCallback([&] { s.Kill(); });
    s.Append(Tweens::MoveY(transform, 1, 0.25f).OnStart(Note("never")));
    s.OnKill(Note("killed"));
    engine.RunFrames(60);
    EXPECT_EQ(transform.position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"killed"}));
}

}  // namespace
}  // namespace bopli
