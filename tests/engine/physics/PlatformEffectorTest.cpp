/*
 * Throws balls at a thin box with a PlatformEffector2D and judges from where they end up which of
 * its sides are solid. The fixture builds the platform and a floor; the tests then turn the
 * platform or change its effector.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PlatformEffector2D.h"

namespace bopli {
namespace {

// Centre 3 plus half the thickness of 0.3. A ball of radius 0.5 rests on it with its centre at
// 3.65.
constexpr float kTop = 3.15f;  // the platform's top face

class PlatformEffectorTest : public PhysicsTest {
protected:
    // The platform member is already initialised when this body runs, though it is declared
    // further down.
    PlatformEffectorTest() {
        platform.gameObject().AddComponent<PlatformEffector2D>();
        StaticBox("floor", {0, -1}, {40, 1});
    }
    BoxCollider2D& platform = StaticBox("platform", {0, 3}, {4, 0.3f});
    PlatformEffector2D& effector() {
        return *platform.gameObject().GetComponent<PlatformEffector2D>();
    }
};

TEST_F(PlatformEffectorTest, ABallJumpsUpThroughItAndLandsOnTop) {
    Rigidbody2D& ball = Ball("ball", {0, 0});
    ball.SetVelocity({0, 10});  // rises about 5 m
    float highest = 0;
    // Goes frame by frame to catch the peak, which shows that the ball really passed above the
    // platform.
    for (int i = 0; i < 180; ++i) {
        Step();
        highest = std::max(highest, ball.position().y);
    }
    EXPECT_GT(highest, 4.5f);
    EXPECT_NEAR(ball.position().y, kTop + 0.5f, 0.05f);
    EXPECT_NEAR(ball.velocity().y, 0.0f, 0.05f);
}

TEST_F(PlatformEffectorTest, SidesPassAndTheSurfaceArcDecidesWhatIsSolid) {
    // Rolling in from the side at the platform's height passes through.
    Rigidbody2D& side = Ball("side", {-4, 3});
    side.SetGravityScale(0);
    side.SetVelocity({6, 0});
    Step(90);
    EXPECT_GT(side.position().x, 3.0f);

    // Turned upside down, the platform holds from below.
    platform.transform().SetRotation(180);
    Rigidbody2D& below = Ball("below", {0, 0});
    below.SetVelocity({0, 10});
    Step(30);
    // The underside is at 2.85, so a ball held there has its centre at 2.35; 0.05 is slack.
    EXPECT_LT(below.position().y, 3 - 0.15f - 0.45f);
}

TEST_F(PlatformEffectorTest, BodiesOutsideTheMaskOrWithOneWayOffMeetItEverywhere) {
    effector().SetColliderMask(~LayerBit(5));
    Rigidbody2D& masked = Ball("masked", {-1, 0}, 0.5f, 5);
    masked.SetVelocity({0, 10});
    Step(60);
    // Unhindered, the ball would be near y = 5 by now.
    EXPECT_LT(masked.position().y, 3.0f);

    effector().SetColliderMask(~0u);
    effector().SetUseOneWay(false);
    Rigidbody2D& ball = Ball("ball", {1, 0});
    ball.SetVelocity({0, 10});
    Step(60);
    EXPECT_LT(ball.position().y, 3.0f);
}

}  // namespace
}  // namespace bopli
