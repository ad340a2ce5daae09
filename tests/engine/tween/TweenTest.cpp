/*
 * Steps the engine a fixed number of frames over tweens on the fixture's transform, then checks
 * positions, callbacks and how many tweens the manager still holds. The durations and counts used
 * here put sixty frames in a second, so a 0.5 s tween ends on its thirtieth frame. Callbacks
 * either bump a local counter or append to the fixture's log through Note, which also records
 * their order. Values in mid-flight are compared with a tolerance, while most end values must be
 * exact.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/tween/TweenFixture.h"

namespace bopli {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, MoveAndScaleReachTheirEndExactlyOnTimeWithTheDefaultEase) {
    int moved = 0, scaled = 0;
    transform.SetPosition({1, 2, 0});
    Tween move = Tweens::Move(transform, {4, 6, 0}, 1).OnComplete([&] { ++moved; });
    Tween scale = Tweens::Scale(transform, 2.0f, 0.5f).OnComplete([&] { ++scaled; });

    engine.RunFrames(15);  // a quarter: OutQuad has covered 7/16
    EXPECT_NEAR(X(), 1 + 3 * 0.4375f, 1e-3f);
    engine.RunFrames(15);
    EXPECT_EQ(transform.localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(scaled, 1);
    EXPECT_FALSE(scale.IsActive());  // removed once complete
    engine.RunFrames(29);
    // At frame 59 OutQuad is only 1/3600 short of its end, so X is about 3.9992. The exact
    // comparison is what tells this from a tween that finished a frame early.
    EXPECT_NE(transform.position(), (Vector3{4, 6, 0}));
    EXPECT_EQ(moved, 0);
    engine.RunFrames(1);
    EXPECT_EQ(transform.position(), (Vector3{4, 6, 0}));
    EXPECT_EQ(moved, 1);
    engine.RunFrames(30);
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreReadWhenTheTweenStarts) {
    Tween move = Tweens::MoveX(transform, 10, 0.5f)
                     .SetDelay(0.5f)
                     .SetEase(Ease::Linear)
                     .OnStart(Note("start"))
                     .OnComplete(Note("done"));
    engine.RunFrames(10);
    transform.SetPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    // Frame 29 is still inside the 30-frame delay, so OnStart has not run and X is just what
    // SetPosition left.
    engine.RunFrames(19);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(X(), 4);
    engine.RunFrames(16);  // a quarter second into the tween
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // Half of the 0.5 s duration has passed: 4 + (10 - 4) * 0.5 = 7. A start value read when the
    // tween was created would give 5 instead.
    EXPECT_NEAR(X(), 7, 1e-3f);
    engine.RunFrames(15);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "done"}));
}

TEST_F(TweenTest, YoyoPlaysTheSameEasedCurveInReverseTime) {
    int steps = 0;
    Tween t = Tweens::MoveX(transform, 1, 1).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] {
        ++steps;
    });
    engine.RunFrames(75);  // 1.25 s: a quarter into the way back
    // The way back reads the curve at 1 - 0.25 = 0.75, which gives 0.9375. Easing afresh from 1
    // down to 0 would give 0.5625 here.
    EXPECT_NEAR(X(), Evaluate(Ease::OutQuad, 0.75f), 1e-3f);
    engine.RunFrames(45);
    EXPECT_NEAR(X(), 0, 1e-4f);
    engine.RunFrames(600);
    EXPECT_TRUE(t.IsPlaying());
    // 75 + 45 + 600 frames are 12 seconds, and each one-second pass counts as a loop, whether it
    // runs out or back.
    EXPECT_EQ(steps, 12);
    EXPECT_EQ(t.CompletedLoops(), 12);
}

TEST_F(TweenTest, FiniteYoyoOfTwoLoopsEndsBackAtTheStart) {
    int steps = 0, done = 0;
    transform.SetPosition({2, 0, 0});
    Tweens::MoveX(transform, 5, 0.5f)
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::OutBack)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++done; });
    engine.RunFrames(30);
    // OutBack overshoots its target on the way, so the exact 5 shows that the turning point lands
    // on the end value itself.
    EXPECT_EQ(X(), 5);
    engine.RunFrames(30);
    EXPECT_EQ(X(), 2);
    // The last loop raises OnStepComplete as well as OnComplete, hence two steps and one
    // completion.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
    GameObject& other = NewObject("other");
    Tweens::MoveX(transform, 1, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    Tweens::MoveX(other.transform(), 1, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    engine.RunFrames(90);
    // At 1.5 s both are halfway through their second loop. Restart has jumped back to 0 and reads
    // 0.5, while Incremental builds on the first loop's end and reads 1 + 0.5.
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_NEAR(other.transform().position().x, 1.5f, 1e-4f);
    engine.RunFrames(45);
    EXPECT_NEAR(X(), 0.25f, 1e-4f);
    engine.RunFrames(45);
    EXPECT_EQ(X(), 1);
    EXPECT_NEAR(other.transform().position().x, 3, 1e-5f);
}

// A kept tween goes back along its curve when played backwards, fires OnRewind at the start
// (not OnComplete), and can then run forwards again.
TEST_F(TweenTest, KeptTweenPlaysBackwardsToItsStartAndForwardsAgain) {
    // Without SetAutoKill(false) the tween would be removed on completion, and the handle could
    // not play it backwards later.
    Tween drop = Tweens::Move(transform, {0, -8, 0}, 1)
                     .SetEase(Ease::InQuint)
                     .SetAutoKill(false)
                     .OnComplete(Note("landed"))
                     .OnRewind(Note("top"));
    engine.RunFrames(60);
    EXPECT_EQ(transform.position().y, -8);
    EXPECT_TRUE(drop.IsActive());
    EXPECT_TRUE(drop.IsComplete());
    EXPECT_FALSE(drop.IsPlaying());

    drop.PlayBackwards();
    engine.RunFrames(30);
    // InQuint at one half is 1/32, so y is about -0.25: the object leaves the ground fast and
    // slows towards the top.
    EXPECT_NEAR(transform.position().y, -8 * Evaluate(Ease::InQuint, 0.5f), 1e-3f);
    engine.RunFrames(30);
    EXPECT_EQ(transform.position().y, 0);
    EXPECT_FALSE(drop.IsPlaying());
    EXPECT_EQ(log, (std::vector<std::string>{"landed", "top"}));
    engine.RunFrames(10);
    EXPECT_EQ(transform.position().y, 0);

    drop.PlayForward();
    engine.RunFrames(60);
    EXPECT_EQ(transform.position().y, -8);
    EXPECT_EQ(log, (std::vector<std::string>{"landed", "top", "landed"}));
}

TEST_F(TweenTest, OnCompleteCanTurnAKeptTweenStraightBack) {
    Tween t = Tweens::MoveX(transform, 3, 0.5f).SetAutoKill(false);
    // The callback holds its own copy of the handle, so the tween has to exist before OnComplete
    // can be set. Turning round inside the callback costs no frame: 30 out and 30 back end at 0.
    t.OnComplete([t]() mutable { t.PlayBackwards(); }).OnRewind(Note("back"));
    engine.RunFrames(60);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"back"}));
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, RotationTakesTheShortestWayUnlessAskedForTheFullTurn) {
    GameObject& wheel = NewObject("wheel");
    transform.SetLocalRotation(350);
    Tweens::LocalRotate(transform, 10, 1).SetEase(Ease::Linear);
    Tweens::LocalRotate(wheel.transform(), 720, 1, RotateMode::Full).SetEase(Ease::Linear);
    engine.RunFrames(30);
    // From 350 the short way to 10 is 20 degrees forwards, through 360. Going backwards would pass
    // 180 at this point.
    EXPECT_NEAR(transform.localRotation(), 360, 1e-2f);
    EXPECT_NEAR(wheel.transform().localRotation(), 360, 1e-2f);
    engine.RunFrames(30);
    // The angle may be held as 370 rather than 10, so the two are compared as directions, not as
    // plain numbers.
    EXPECT_NEAR(DeltaAngle(transform.localRotation(), 10), 0, 1e-4f);
    EXPECT_EQ(wheel.transform().localRotation(), 720);
}

TEST_F(TweenTest, RelativeAndFrom) {
    GameObject& panel = NewObject("panel");
    transform.SetLocalPosition({0, 100, 0});
    // The target is added to the start value: 100 - 400 = -300.
    Tweens::LocalMoveY(transform, -400, 0.5f).SetRelative();
    Tweens::Scale(panel.transform(), 0.0f, 0.25f).From();
    EXPECT_EQ(panel.transform().localScale(), (Vector3{0, 0, 0}));  // at once
    engine.RunFrames(30);
    EXPECT_EQ(transform.localPosition().y, -300);
    EXPECT_EQ(panel.transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, ValueTweensAndUnscaledTime) {
    float scaled = -1, unscaled = -1;
    Tweens::To(0.0f, 10.0f, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::To(0.0f, 10.0f, 1, [&](float v) { unscaled = v; })
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0);
    engine.RunFrames(30);
    // Holding 0 instead of the initial -1 shows that the setter ran with the start value even
    // though scaled time stood still.
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 5, 1e-3f);
    Time::SetTimeScale(2);
    engine.RunFrames(15);
    EXPECT_NEAR(scaled, 5, 1e-3f);

    // The time scale is still 2, so this 0.5 s tween is over after 15 frames.
    Vector2 seen;
    Tweens::To([] { return Vector2{1, 1}; }, [&](Vector2 v) { seen = v; }, Vector2{3, -1}, 0.5f);
    engine.RunFrames(15);
    EXPECT_EQ(seen, (Vector2{3, -1}));
}

TEST_F(TweenTest, ControlGotoPauseRestartComplete) {
    int done = 0;
    Tween t = Tweens::MoveX(transform, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    // Goto moves the transform without waiting for a frame and leaves the tween paused until Play.
    t.Goto(0.5f);
    EXPECT_NEAR(X(), 5, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    engine.RunFrames(10);
    EXPECT_NEAR(X(), 5, 1e-5f);
    t.Play();
    engine.RunFrames(15);
    EXPECT_NEAR(X(), 7.5f, 1e-3f);
    EXPECT_NEAR(t.Elapsed(), 0.75f, 1e-3f);

    t.Restart();
    EXPECT_EQ(X(), 0);
    t.Pause();
    engine.RunFrames(5);
    EXPECT_EQ(X(), 0);
    // Complete works on a paused tween too: it jumps to the end, raises OnComplete and removes the
    // tween.
    t.Complete();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillingATargetsTweens) {
    GameObject& other = NewObject("other");
    Tweens::MoveX(transform, 5, 1);
    Tweens::Scale(transform, 3.0f, 1);
    Tweens::MoveX(other.transform(), 5, 1).OnKill(Note("other killed"));
    int finished = 0;
    // A value tween has no transform of its own, so SetTarget is what lets Kill find it by object.
    Tween value =
        Tweens::To(0.0f, 1.0f, 1, [](float) {}).SetTarget(&other).OnComplete([&] { ++finished; });
    engine.RunFrames(30);
    EXPECT_TRUE(manager().IsTweening(&transform));

    EXPECT_EQ(manager().Kill(&transform), 2);
    const Vector3 stopped = transform.position();
    // Passing true finishes the tweens before removing them, so X jumps to 5 and OnComplete runs.
    // The plain Kill above leaves its object where it was.
    EXPECT_EQ(manager().Kill(&other, true), 2);  // its object matches the move's link
    EXPECT_EQ(other.transform().position().x, 5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"other killed"}));
    EXPECT_FALSE(value.IsActive());
    engine.RunFrames(30);
    EXPECT_EQ(transform.position(), stopped);
    EXPECT_FALSE(manager().IsTweening(&transform));
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByIdAndKillAll) {
    Tweens::MoveX(transform, 5, 1).SetId("intro");
    Tweens::MoveY(transform, 5, 1).SetId("other");
    // Both tweens share a transform, so only the id can tell them apart.
    EXPECT_EQ(manager().KillById("intro"), 1);
    EXPECT_EQ(manager().ActiveCount(), 1u);
    manager().KillAll();
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

}  // namespace
}  // namespace bopli
