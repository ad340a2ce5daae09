/*
 * Drives the ball's controller through held keys, direct calls and GameController events, and
 * checks its motion and its state after each frame. The shared ball fixture supplies the world of
 * floor, ledge, wall, ceiling, cloud and loose box, and helpers that place the ball and run
 * frames. The state decides what input may do: Ground steers by velocity and allows a jump, Air
 * only rolls the ball, and Free steers but refuses a jump. A placed ball needs a frame before its
 * state matches its new place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/GameController.h"
#include "support/BallTestWorld.h"

namespace bopli {
namespace {

using State = CharacterController2D::State;

class CharacterController2DTest : public test::BallTest {
protected:
    // Runs one frame and tells whether a jump was accepted in it.
    bool FrameJumped() {
        // Only the change from not jumping to jumping counts, so a jump that lasts several frames
        // is reported once.
        const bool before = controller->m_jumping;
        Frames(1);
        return controller->m_jumping && !before;
    }
};

// The speed closes in on 20 from below: it must pass 19.5 within 72 frames and not exceed 20 in
// any of them.
TEST_F(CharacterController2DTest, HoldingRightOnTheGroundApproachesTheLimitWithoutPassingIt) {
    PlaceOnFloor(-40);
    Hold(Key::Right);
    float fastest = 0;
    for (int i = 0; i < 72; ++i) {
        Frames(1);
        ASSERT_EQ(state(), State::Ground) << "frame " << i;
        fastest = std::max(fastest, velocity().x);
    }
    EXPECT_LE(fastest, 20.0f);
    EXPECT_GT(velocity().x, 19.5f);
}

// The limit in the air is 1.5 * 20 = 30. The ball starts 500 up so that it is still falling after
// 150 frames.
TEST_F(CharacterController2DTest, HoldingRightInTheAirReachesOneAndAHalfTimesTheLimit) {
    Place({kSkyX, 500});
    Hold(Key::Right);
    float fastest = 0;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        ASSERT_EQ(state(), State::Free);
        fastest = std::max(fastest, velocity().x);
    }
    EXPECT_LE(fastest, 30.0f);
    EXPECT_GT(velocity().x, 29.5f);
}

TEST_F(CharacterController2DTest, HoldingAgainstTheMotionSlowsTheBallGradually) {
    // Rolling left at 25 on the ground, then right is held: each frame aims at v + 2.
    Place({20, kRadius}, {-25, 0});
    // The spin matches rolling without slipping at speed 25. It is positive because rolling left
    // turns the ball counter-clockwise.
    body->SetAngularVelocity(25 / kRadius * kRadToDeg);
    Hold(Key::Right);
    float previous = velocity().x;
    int frames = 0;
    // The frame limit ends the loop even if the ball does not turn round, and the check after it
    // then fails.
    while (velocity().x < 0 && frames < 120) {
        Frames(1);
        ++frames;
        ASSERT_EQ(state(), State::Ground);
        const float change = velocity().x - previous;
        EXPECT_GT(change, 0) << "frame " << frames;
        EXPECT_LT(change, 2.0f) << "frame " << frames;
        // The first frame aims at -25 + 2 = -23, and smoothing gets only part of the way there, so
        // the speed must still be below -23.
        if (frames == 1) {
            EXPECT_LT(velocity().x, -23.0f);
        }
        previous = velocity().x;
    }
    EXPECT_GT(frames, 20);  // not a reversal on the spot
    EXPECT_LT(frames, 120);
}

// The controller keeps a torque and a smoothing velocity between frames. Letting go on the ground
// must clear both, or the old push would carry over into the next move.
TEST_F(CharacterController2DTest, ReleasingClearsTorqueAndOnTheGroundTheSmoothing) {
    Hold(Key::Right);
    Frames(10);
    EXPECT_GT(controller->m_currentTorque, 0);
    EXPECT_NE(controller->m_velocity, Vector3{});
    ReleaseAll();
    Frames(1);
    EXPECT_EQ(controller->m_currentTorque, 0);
    EXPECT_EQ(controller->m_velocity, Vector3{});

    // In the air the smoothing memory stays.
    Hold(Key::Right);
    Frames(10);
    const Vector3 memory = controller->m_velocity;
    ASSERT_NE(memory, Vector3{});
    // The ball is moved to the sky with the velocity it has, so the release takes place in the air
    // and not on the ground.
    Place({kSkyX, 100}, velocity());
    ReleaseAll();
    Frames(1);
    EXPECT_EQ(state(), State::Free);
    EXPECT_EQ(controller->m_currentTorque, 0);
    EXPECT_EQ(controller->m_velocity, memory);
}

// On the loose box the state is Air, not Ground: the key only builds up torque and the velocity is
// not steered.
TEST_F(CharacterController2DTest, OnALooseObjectTheBallOnlyRolls) {
    Place({201, kBoxTop + kRadius});
    Frames(1);
    ASSERT_EQ(state(), State::Air);
    Hold(Key::Right);
    for (int n = 1; n <= 10; ++n) {
        Frames(1);
        ASSERT_EQ(state(), State::Air);
        // Each frame closes a tenth of the gap to 100, which gives 10, 19, 27.1 and so on.
        EXPECT_NEAR(controller->m_currentTorque, 100 * (1 - std::pow(0.9f, n)), 1e-3f);
        EXPECT_EQ(controller->m_velocity, Vector3{});  // no velocity smoothing
    }
    EXPECT_LT(body->angularVelocity(), 0);  // rolling clockwise, to the right
}

// The key stays down throughout, yet each further jump must wait for a landing. Each entry in
// peaks is the greatest height from one jump until the next.
TEST_F(CharacterController2DTest, HoldingJumpJumpsOncePerLanding) {
    PlaceOnFloor(-40);
    Hold(Key::Space);
    std::vector<float> jumps;
    std::vector<float> peaks;
    for (int i = 0; i < 180; ++i) {
        if (FrameJumped()) {
            jumps.push_back(Time::time());
            peaks.push_back(position().y);
        }
        peaks.back() = std::max(peaks.back(), position().y);
    }
    ASSERT_GE(jumps.size(), 2u);
    // Each jump is compared with the one before it. The last peak is left out, since the loop may
    // end in the middle of that flight.
    for (std::size_t i = 1; i < jumps.size(); ++i) {
        EXPECT_GT(jumps[i] - jumps[i - 1], 0.8f) << "jump " << i;  // a whole flight between
        EXPECT_GT(peaks[i - 1], 3.0f);
    }
}

TEST_F(CharacterController2DTest, JumpIsRefusedWhileFree) {
    Place({kSkyX, 100});
    Frames(1);
    ASSERT_EQ(state(), State::Free);
    // The call goes straight to the controller, so the refusal is its own and does not come from
    // the input.
    controller->Jump();
    EXPECT_FALSE(controller->m_jumping);
    Frames(1);
    EXPECT_LT(velocity().y, 0);
}

// The ceiling keeps the ball within 0.05 of its resting height, so there is no flight and no
// landing to allow the next jump. The controller has to notice that the jump got nowhere and
// accept another, between 0.05 s and 0.1 s after the last.
TEST_F(CharacterController2DTest, AJumpBlockedByALowCeilingRepeatsAfterTheStuckCheck) {
    PlaceOnFloor(kCeilingX);
    Frames(2);
    Hold(Key::Space);
    std::vector<float> jumps;
    for (int i = 0; i < 30; ++i) {
        if (FrameJumped())
            jumps.push_back(Time::time());
        ASSERT_LT(position().y, kRadius + 0.05f);
    }
    ASSERT_GE(jumps.size(), 3u);
    for (std::size_t i = 1; i < jumps.size(); ++i) {
        EXPECT_GE(jumps[i] - jumps[i - 1], 0.05f - 1e-4f);
        EXPECT_LE(jumps[i] - jumps[i - 1], 0.1f);
    }
}

// A ball whose lower edge is still in a platform's top while it moves: rising through a
// platform passed from below does not stand on it; ordinary ground always counts.
struct SurfaceCase {
    const char* tag;
    float velocityY;
    State expected;
};

class PassThroughTest : public CharacterController2DTest,
                        public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(PassThroughTest, RisingOutOfThePlatformGroundsOnlyOnOrdinaryGround) {
    const SurfaceCase& c = GetParam();
    // The same platform is retagged for each case, so the shape stays equal and only the tag and
    // the speed decide.
    scene().Find("cloud")->SetTag(c.tag);
    // The ball's lower edge is 0.05 below the platform's top.
    Place({103, kCloudTop + kRadius - 0.05f}, {0, c.velocityY});
    Frames(1);
    EXPECT_EQ(state(), c.expected);
}

// Cloud, press and elevator do not carry a ball that rises at 4, while ground does. The last case
// sinks at 1 into the cloud and stands on it, so the direction matters and not the tag alone.
INSTANTIATE_TEST_SUITE_P(Tags, PassThroughTest,
                         ::testing::Values(SurfaceCase{GameConstant::TAG_CLOUD, 4, State::Free},
                                           SurfaceCase{GameConstant::TAG_PRESS, 4, State::Free},
                                           SurfaceCase{GameConstant::TAG_ELEVATOR, 4, State::Free},
                                           SurfaceCase{GameConstant::TAG_GROUND, 4, State::Ground},
                                           SurfaceCase{GameConstant::TAG_CLOUD, -1,
                                                       State::Ground}));

TEST_F(CharacterController2DTest, LandingOnACloudGrounds) {
    Place({103, kCloudTop + 3});
    Frames(1);
    ASSERT_EQ(state(), State::Free);
    // The loop ends at the first grounded frame or after 60 frames, and the check after it tells
    // the two apart.
    for (int i = 0; i < 60 && state() != State::Ground; ++i)
        Frames(1);
    EXPECT_EQ(state(), State::Ground);
    EXPECT_NEAR(position().y, kCloudTop + kRadius, 0.02f);
}

// Contact from the side must not count as standing, or the ball could jump its way up a wall.
TEST_F(CharacterController2DTest, TouchingAWallAloneLeavesTheBallFree) {
    Place({kWallLeft - kRadius, 15});
    Hold(Key::Right);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ASSERT_EQ(state(), State::Free) << "frame " << i;
    }
    EXPECT_NEAR(position().x, kWallLeft - kRadius, 0.02f);  // pressed against it
    // The ball is still well above the floor, so it was the wall alone that it touched in all 30
    // frames.
    EXPECT_GT(position().y, 5.0f);
}

TEST_F(CharacterController2DTest, GroundCountsOnlyUnderTheCentre) {
    // At the ledge's edge the circle still meets it; the centre ray decides.
    for (auto [offset, expected] : {std::pair{-0.2f, State::Ground}, {0.2f, State::Free}}) {
        // The ball's centre is 0.2 inside the ledge's right edge in the first case and 0.2 beyond
        // it in the second.
        Place({kLedgeRight + offset, kLedgeTop + kRadius});
        Frames(1);
        EXPECT_EQ(state(), expected) << "offset " << offset;
    }
}

// One report is sent for each frame on the ground, 3 in 3 frames, with the height of the ball's
// centre. In the air none is sent, which lets the camera hold its height during a jump.
TEST_F(CharacterController2DTest, StandingReportsTheHeightToTheCamera) {
    std::vector<float> heights;
    const auto token =
        GameController::updateTargetYCameraEvent.Add([&](float y) { heights.push_back(y); });
    PlaceOnFloor(-10, 0);
    Frames(3);
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_NEAR(heights.back(), kRadius, 0.01f);
    heights.clear();
    Place({kSkyX, 100});
    Frames(3);
    EXPECT_TRUE(heights.empty());
    // The listener refers to the local vector and must be gone before the test ends.
    GameController::updateTargetYCameraEvent.Remove(token);
}

TEST_F(CharacterController2DTest, StopHangsTheBallAndResumeLetsItFall) {
    Place({kSkyX, 100}, {3, -5});
    Frames(1);
    GameController::StopPlayer();
    // Taken after the stop, so 30 frames with both keys held must not move the ball at all.
    const Vector3 at = position();
    Hold(Key::Right);
    Hold(Key::Space);
    Frames(30);
    EXPECT_EQ(position(), at);
    EXPECT_EQ(velocity(), Vector2{});
    EXPECT_EQ(body->angularVelocity(), 0);
    EXPECT_TRUE(inputController->m_stop);

    // The keys are released before resuming, so no input can add speed. The ball then falls
    // straight down: the sideways speed of 3 from before the stop is not given back.
    ReleaseAll();
    GameController::ResumePlayer();
    EXPECT_FALSE(inputController->m_stop);
    Frames(10);
    EXPECT_LT(position().y, at.y);
    EXPECT_LT(velocity().y, 0);
    EXPECT_EQ(velocity().x, 0);
}

// Locking takes away left and right but leaves the jump in place.
TEST_F(CharacterController2DTest, LockedMovesLetOnlyTheJumpThrough) {
    controller->LockMove();
    Hold(Key::Right);
    Frames(10);
    EXPECT_NEAR(velocity().x, 0, 1e-4f);
    Hold(Key::Space);
    EXPECT_TRUE(FrameJumped());

    // Unlocking twice must leave one handler for each direction. A second handler would apply each
    // key press twice.
    controller->UnlockMove();
    controller->UnlockMove();
    EXPECT_EQ(InputController::rightAction.Count(), 1u);
    EXPECT_EQ(InputController::leftAction.Count(), 1u);
    ReleaseAll();
    Hold(Key::Right);
    Frames(10);
    EXPECT_GT(velocity().x, 1);
}

// The fall at 10 does not appear in the expected value: the force starts from a vertical speed of
// 0, while the sideways speed of 5 stays.
TEST_F(CharacterController2DTest, ASpringForceReplacesTheVerticalVelocity) {
    Place({kSkyX, 100}, {5, -10});
    controller->AddSpringForce({0, 60000});
    Frames(1);
    const float dt = Time::kFixedDeltaTime;
    // One fixed step adds force * dt / mass, and gravity acts in the same step.
    const float expected =
        60000 * dt / body->mass() + world.gravity().y * body->gravityScale() * dt;
    EXPECT_NEAR(velocity().y, expected, 0.01f);
    EXPECT_NEAR(velocity().x, 5, 1e-4f);
}

TEST_F(CharacterController2DTest, AJumpFromFlatGroundRisesAboutThreeAndAHalf) {
    PlaceOnFloor(-40);
    // The ball settles first, so the rise is measured from its resting height.
    Frames(10);
    const float start = position().y;
    Hold(Key::Space);
    // The jump key is held for a single frame, which is enough for the full jump.
    Frames(1);
    ReleaseAll();
    float top = start;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        top = std::max(top, position().y);
    }
    const float rise = top - start;
    std::printf("jump height from flat ground: %.3f units\n", rise);
    // The measured height is also stored with the test result, so a change in tuning can be
    // followed even while it stays between 3 and 4.
    RecordProperty("jump_height", std::to_string(rise));
    EXPECT_GE(rise, 3.0f);
    EXPECT_LE(rise, 4.0f);
}

// The script holds right and jump from 0 s and lets go of both at 0.3 s. The ball then flies on
// and must come to stand on the ledge, within 10 units of its right edge.
TEST_F(CharacterController2DTest, AScriptedRunAndJumpLandsOnTheLedge) {
    PlaceOnFloor(57);
    Frames(5);
    auto script = ScriptedInput::Parse(
        "0 right jump\n"
        "0.3 none\n");
    ASSERT_TRUE(script) << script.error;
    // The scripted backend takes the place of the one in use, so from here on the script supplies
    // the input.
    engine.System<Input>().SetBackend(std::make_unique<ScriptedInput>(std::move(*script.input)));
    Seconds(2);
    EXPECT_EQ(state(), State::Ground);
    EXPECT_NEAR(position().y, kLedgeTop + kRadius, 0.02f);
    EXPECT_GT(position().x, kLedgeRight - 10);
    EXPECT_LT(position().x, kLedgeRight);
}

}  // namespace
}  // namespace bopli
