#include <gtest/gtest.h>

#include "TerrainTestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/objects/ObjectBox.h"
#include "game/objects/ObjectCloud.h"

namespace bopli {
namespace {

using State = ObjectCloud::State;

constexpr float kCloudTop = 4.4f;  // a 3 x 0.8 cloud at y 4
// Height of the ball's centre when it rests on the cloud, half a unit above the top.
constexpr float kOnTop = kCloudTop + 0.5f;

class CloudTest : public test::TerrainTestWorld {
protected:
    CloudTest() { PlayerBall({10, kRadius}); }

    // Runs until the state is reached, at most `seconds`.
    bool RunUntil(State state, float seconds) { return SecondsUntil(state, seconds) >= 0; }
    // The seconds run until the state is reached; -1 if not within `seconds`.
    float SecondsUntil(State state, float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (cloud.m_state == state)
                return frame / 60.0f;
            Step();
        }
        return cloud.m_state == state ? seconds : -1;
    }

    ObjectCloud& cloud = Build<ObjectCloud>("ObjectCloud", {0, 4}, [](ObjectCloud& c) {
        c.m_timeShow = 1;
        c.m_timeHide = 1;
    });
};

TEST_F(CloudTest, ABallJumpingUpThroughItLeavesItAloneAndSetsItOffLandingOnIt) {
    Place({0, kRadius}, {0, 18});  // rises to about 1 above the cloud's top
    bool passedInside = false;
    // The cloud must stay idle in every frame of the rise, not just at its end.
    while (body->velocity().y > 0) {
        Step();
        const float y = BallPosition().y;
        // Proof that the ball really crossed the cloud: its centre was seen between 3.4 and 4.9.
        passedInside = passedInside || (y > kCloudTop - 1 && y < kOnTop);
        EXPECT_EQ(cloud.m_state, State::Idle) << "at y " << y;
    }
    EXPECT_TRUE(passedInside);
    EXPECT_GT(BallPosition().y, kOnTop);
    ASSERT_TRUE(RunUntil(State::Awake, 2));
    engine.RunSeconds(0.3f);
    EXPECT_NEAR(BallPosition().y, kOnTop, 0.05f);  // stands on it
    EXPECT_EQ(cloud.m_animation->animationName(), ObjectCloud::kHit);
}

TEST_F(CloudTest, ABallRollingOnItStandsOnItAndCanJump) {
    Place({-1, kOnTop}, {2, 0});
    Step(20);
    EXPECT_NEAR(BallPosition().y, kOnTop, 0.02f);
    EXPECT_EQ(ball->GetComponent<CharacterController2D>()->m_state,
              CharacterController2D::State::Ground);
}

TEST_F(CloudTest, ABoxRestingOnItSetsItOff) {
    Build<ObjectBox>("ObjectBox", {0, 6});
    EXPECT_TRUE(RunUntil(State::Awake, 2));
}

TEST_F(CloudTest, ALoadSteppingOffDuringTheCountdownLetsItVanishOnceAndRest) {
    Place({0, kOnTop + 0.05f});
    ASSERT_TRUE(RunUntil(State::Awake, 1));
    Place({10, kRadius});  // off it, during the countdown
    Step();
    EXPECT_FALSE(cloud.m_loop);
    // The countdown takes one second; the extra tenth is slack for whole frames.
    ASSERT_TRUE(RunUntil(State::Hide, 1.1f));
    EXPECT_FALSE(cloud.m_collider->enabled());
    EXPECT_EQ(cloud.m_animation->animationName(), ObjectCloud::kOff);
    ASSERT_TRUE(RunUntil(State::Show, 1.6f));  // "off", then m_timeHide
    EXPECT_TRUE(cloud.m_collider->enabled());
    ASSERT_TRUE(RunUntil(State::Idle, 0.6f));
    // Longer than a countdown, so a second round would have shown by now.
    engine.RunSeconds(3);
    EXPECT_EQ(cloud.m_state, State::Idle);
    EXPECT_EQ(cloud.m_animation->animationName(), ObjectCloud::kIdle);
}

// m_timeShow: how long it bears a load before it vanishes; m_timeHide: how long it stays away
// once its "off" animation has played.
TEST_F(CloudTest, ItBearsALoadForItsShowTimeAndStaysAwayForItsHideTime) {
    cloud.m_timeShow = 0.5f;
    cloud.m_timeHide = 1.5f;
    Place({0, kOnTop + 0.05f});
    ASSERT_TRUE(RunUntil(State::Awake, 1));
    EXPECT_NEAR(SecondsUntil(State::Hide, 3), 0.5f, 0.02f);
    const float off = cloud.m_animation->state().GetCurrent(0)->duration();
    EXPECT_NEAR(SecondsUntil(State::Show, 5), off + 1.5f, 0.05f);
}

TEST_F(CloudTest, ALoadThatFallsThroughLeavesItVanishingAndReturning) {
    Place({0, kOnTop + 0.05f});
    ASSERT_TRUE(RunUntil(State::Hide, 2));
    engine.RunSeconds(0.5f);
    EXPECT_LT(BallPosition().y, kCloudTop - 1);  // fell through
    ASSERT_TRUE(RunUntil(State::Show, 1.6f));
    // Here the load stayed until the cloud gave way, so one more round follows although nothing
    // rests on it. In the test above, the load left during the countdown and the cloud came to
    // rest.
    EXPECT_TRUE(RunUntil(State::Awake, 0.6f));  // counting down again, unloaded
    EXPECT_TRUE(RunUntil(State::Hide, 1.1f));
}

}  // namespace
}  // namespace bopli
