/*
 * Samples jumps, shakes and paths while they run, since their shape between the endpoints matters
 * as much as where they stop. Each test starts one tween, advances the engine in steps of 1/60 s
 * and compares the position or rotation with simple geometry. Shakes have no exact expected
 * values, so they are held to bounds and to their resting place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/tween/TweenFixture.h"

namespace bopli {
namespace {

using ShapeTweenTest = TweenFixture;

TEST_F(ShapeTweenTest, SingleJumpPeaksAtItsMiddleWhileXMovesLinearly) {
    transform.SetPosition({1, 2, 0});
    // Jumps 3 units high, once, in 1 s. Start and end share the height 2, so the peak is at 5.
    Tweens::Jump(transform, {5, 2, 0}, 3, 1, 1);
    // Starts far below any reachable height, so the first frame replaces it.
    float highest = -1e9f;
    for (int frame = 1; frame <= 60; ++frame) {
        engine.RunFrames(1);
        const float t = frame / 60.0f;
        EXPECT_NEAR(X(), 1 + 4 * t, 1e-4f) << "frame " << frame;
        highest = std::max(highest, transform.position().y);
        if (frame == 30) {
            EXPECT_NEAR(transform.position().y, 2 + 3, 1e-4f);
        }
        if (frame == 15) {  // out-quad rise: 3/4 of the way up half-way to the top
            EXPECT_NEAR(transform.position().y, 2 + 3 * 0.75f, 1e-3f);
        }
    }
    EXPECT_NEAR(highest, 5, 1e-4f);
    EXPECT_EQ(transform.position(), (Vector3{5, 2, 0}));
}

TEST_F(ShapeTweenTest, SeveralJumpsRideOnALineToTheEndHeight) {
    // Two jumps of height 1 in 1 s, on a line rising from 0 to 2. The tops come at 0.25 s (0.5 +
    // 1) and 0.75 s (1.5 + 1), and the landing between them at height 1.
    Tweens::Jump(transform, {4, 2, 0}, 1, 2, 1);
    engine.RunFrames(15);  // top of the first jump; the line has risen by a quarter
    EXPECT_NEAR(transform.position().y, 0.5f + 1, 1e-3f);
    engine.RunFrames(15);  // between the jumps: on the line
    EXPECT_NEAR(transform.position().y, 1, 1e-3f);
    engine.RunFrames(15);
    EXPECT_NEAR(transform.position().y, 1.5f + 1, 1e-3f);
    engine.RunFrames(15);
    EXPECT_EQ(transform.position(), (Vector3{4, 2, 0}));
}

TEST_F(ShapeTweenTest, RotationShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    transform.SetLocalRotation(30);
    Tweens::ShakeRotation(transform, 1, 20).SetDelay(0.1f);
    // Three frames are half of the 0.1 s delay, so the rotation changes while the shake is still
    // waiting. Centring on 30 would mean the start was read too early.
    engine.RunFrames(3);
    transform.SetLocalRotation(45);  // the shake is around the rotation it starts from
    float widest = 0;
    // With the 3 frames above this makes 66, or 1.1 s: the delay plus the full shake.
    for (int frame = 0; frame < 63; ++frame) {
        engine.RunFrames(1);
        const float offset = std::fabs(transform.localRotation() - 45);
        EXPECT_LE(offset, 20 + 1e-4f);
        widest = std::max(widest, offset);
    }
    // A lower bound is needed as well, because a shake that never moved would satisfy the limit
    // above.
    EXPECT_GT(widest, 5);
    EXPECT_EQ(transform.localRotation(), 45);
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(ShapeTweenTest, FadingShakeDiesDown) {
    Tweens::ShakePosition(transform, 2, 1, 20);
    float early = 0, late = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        engine.RunFrames(1);
        const float offset = transform.localPosition().Length();
        EXPECT_LE(offset, 1 + 1e-5f);
        // Compares the widest offset of the first third of the 120 frames with that of the last
        // third; single frames would not do, as a shake can pass near its centre at any time.
        if (frame <= 40)
            early = std::max(early, offset);
        if (frame > 80)
            late = std::max(late, offset);
    }
    EXPECT_LT(late, early);
    EXPECT_EQ(transform.localPosition(), (Vector3{}));
}

TEST_F(ShapeTweenTest, LinearPathRunsAtConstantSpeed) {
    // Legs of 3 and 4 units (plus a zero-length one) walked in 7 s: one unit per second.
    Tweens::Path(transform, {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 7).SetEase(Ease::Linear);
    engine.RunFrames(60);
    EXPECT_NEAR(X(), 1, 1e-3f);
    // After 240 frames, 4 units are covered: the whole 3-unit leg and 1 unit of the next. Equal
    // time per leg would give a different point.
    engine.RunFrames(180);
    EXPECT_NEAR(transform.position().x, 3, 1e-3f);
    EXPECT_NEAR(transform.position().y, 1, 1e-3f);
    engine.RunFrames(180);
    EXPECT_EQ(transform.position(), (Vector3{3, 4, 0}));
}

TEST_F(ShapeTweenTest, PathLoopsBackAndForth) {
    transform.SetPosition({1, 1, 0});
    // Runs from x = 1 to 5 and back, one second each way, so frames 60, 90, 120 and 150 give 5, 3,
    // 1 and 3.
    Tweens::Path(transform, {{5, 1, 0}}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    engine.RunFrames(60);
    EXPECT_EQ(X(), 5);
    engine.RunFrames(30);
    EXPECT_NEAR(X(), 3, 1e-3f);
    engine.RunFrames(30);
    EXPECT_NEAR(X(), 1, 1e-4f);
    engine.RunFrames(30);
    EXPECT_NEAR(X(), 3, 1e-3f);
}

TEST_F(ShapeTweenTest, CurvedPathPassesThroughItsWaypointsSmoothly) {
    Tweens::Path(transform, {{2, 2, 0}, {4, 0, 0}}, 4, PathType::CatmullRom).SetEase(Ease::Linear);
    float closest = 1e9f, longestStep = 0, shortestStep = 1e9f;
    Vector3 previous = transform.position();
    for (int frame = 0; frame < 240; ++frame) {
        engine.RunFrames(1);
        const Vector3 p = transform.position();
        // Frames need not land exactly on the waypoint, so the nearest sampled distance is checked
        // with a small tolerance.
        closest = std::min(closest, (p - Vector3{2, 2, 0}).Length());
        longestStep = std::max(longestStep, (p - previous).Length());
        shortestStep = std::min(shortestStep, (p - previous).Length());
        previous = p;
    }
    EXPECT_LT(closest, 0.02f);
    // Steps may differ by at most 5 percent, which also fails if the object pauses or jumps at the
    // waypoint.
    EXPECT_LT(longestStep, shortestStep * 1.05f);  // even speed along the curve
    EXPECT_EQ(transform.position(), (Vector3{4, 0, 0}));
}

}  // namespace
}  // namespace bopli
