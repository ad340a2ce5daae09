/*
 * Checks that a ball standing on a moving platform becomes a child of its transform, travels with
 * it, and returns to having no parent once it leaves. The first fixture assembles a bare platform
 * by hand; the second builds the game's own elevators and levers through the prefab registry.
 * Those are set going by a trigger key, and a test then waits slightly longer than the move takes
 * before it checks the ball. The ball needs a few frames on the platform before it is taken up, so
 * each ride starts with a short wait.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/tween/Tweens.h"
#include "game/core/GameController.h"
#include "game/level/PrefabParts.h"
#include "game/level/PrefabRegistry.h"
#include "game/objects/Carrier.h"
#include "game/objects/ObjectElevator.h"
#include "game/objects/ObjectElevatorPath.h"
#include "game/objects/ObjectSwitch.h"
#include "support/BallTestWorld.h"

namespace bopli {
namespace {

// The real ball on a platform moved by its transform, whose top carries (a Carrier over a
// trigger strip).
class CarrierTest : public test::BallTest {
protected:
    static constexpr float kTop = 2;

    void SetUp() override {
        BallTest::SetUp();
        // The box is 0.5 thick, so a centre at 1.75 puts its top at kTop, 2.
        platform.transform().SetPosition({10, kTop - 0.25f, 0});
        PrefabParts::SolidBox(platform, {4, 0.5f});
        platform.SetTag(GameConstant::TAG_ELEVATOR);
        // Centred 0.5 above the platform's centre, the strip spans y 1.95 to 2.55: it dips just
        // below the top and reaches up around a ball resting there. It is 0.1 narrower than the
        // platform at each end.
        PrefabParts::RideArea(platform, {3.8f, 0.6f}, {0, 0.5f});
        platform.AddComponent<Carrier>();
        PlaceOnFloor(10, kTop);
        // Gives the strip time to notice the ball, so tests start with it already carried.
        Frames(2);
    }

    GameObject& platform = scene().CreateObject("platform");
};

TEST_F(CarrierTest, TheBallStandingOnAMovingPlatformRidesItAndComesHomeWhenItLeaves) {
    ASSERT_EQ(ball->transform().parent(), &platform.transform());
    // Interpolation is off while the ball is carried and has to be back on after it leaves, which
    // the end of this test checks.
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation2D::None);

    // From 10 to 16 in 2 seconds, 3 units a second; the 2.2 seconds below leave a little time at
    // rest.
    Tweens::MoveX(platform.transform(), 16, 2).SetEase(Ease::Linear);
    Seconds(2.2f);
    EXPECT_NEAR(position().x, 16, 0.15f);
    EXPECT_NEAR(position().y, kTop + kRadius, 0.05f);
    EXPECT_EQ(ball->transform().parent(), &platform.transform());

    Hold(Key::Right);  // off the edge
    Seconds(1.5f);
    EXPECT_EQ(ball->transform().parent(), nullptr);
    // A ball that kept some of the platform's scale after leaving would show it here.
    EXPECT_EQ(ball->transform().lossyScale(), (Vector2{1, 1}));
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation2D::Interpolate);
    // The platform now spans x 14 to 18, so this is past its right edge.
    EXPECT_GT(position().x, 18);
}

TEST_F(CarrierTest, OnlyRiderTagsAreCarried) {
    ball->SetTag(GameConstant::TAG_GROUND);
    // SetUp already had the ball carried, so it is detached by hand. It stays on the strip
    // throughout, and the tag alone decides whether it is taken up again.
    ball->transform().SetParent(nullptr, true);
    Frames(3);
    EXPECT_EQ(ball->transform().parent(), nullptr);
    ball->SetTag(GameConstant::TAG_OBJECT_BOX);  // any rider part rides under a rider tag
    Frames(3);
    EXPECT_EQ(ball->transform().parent(), &platform.transform());
}

// The real ball and the game's elevators.
class ElevatorRideTest : public test::BallTest {
protected:
    template <typename T>
    T& Build(const std::string& className, Vector2 position, const std::function<void(T&)>& setup) {
        // The object is placed and its fields are set while the build is still open, so setup's
        // values are in place by EndBuild.
        scene().BeginBuild();
        TiledPose pose;
        pose.position = position;
        const PrefabContext context{scene(),   nullptr,   PrefabRegistry::Global(),
                                    className, className, TiledShape::Rectangle,
                                    pose,      nullptr,   className};
        PrefabBuild built = PrefabRegistry::Global().Build(context);
        PlaceAt(*built.root, pose);
        // A cast to a reference throws if the prefab's main part is of another type, so a wrong
        // class name fails at once.
        T& main = dynamic_cast<T&>(*built.main);
        setup(main);
        scene().EndBuild();
        return main;
    }
};

TEST_F(ElevatorRideTest, TheBallRidesAnElevatorFloorUpAndRollsOffOntoTheLedge) {
    // The shaft's foot 0.7 below the floor, beside the ledge; at the top the floor is level
    // with the ledge.
    auto& elevator =
        Build<ObjectElevator>("ObjectElevator", {kLedgeLeft - 1.5f, -0.7f}, [](ObjectElevator& e) {
            e.m_key = "lift";
            e.m_height = kLedgeTop + 1.1f;
            e.m_time = 2;
        });
    PlaceOnFloor(kLedgeLeft - 1.5f);
    Frames(5);
    EXPECT_EQ(ball->transform().parent(), &elevator.m_floor->transform());

    GameController::DoTrigger("lift", true);
    // Half of m_time, so the floor should be half-way up.
    Seconds(1);
    EXPECT_EQ(ball->transform().parent(), &elevator.m_floor->transform());
    EXPECT_NEAR(position().y, kLedgeTop / 2 + kRadius, 0.1f);  // carried half-way
    Seconds(1.2f);
    EXPECT_NEAR(position().y, kLedgeTop + kRadius, 0.05f);
    EXPECT_NEAR(position().x, kLedgeLeft - 1.5f, 0.1f);  // it did not slide about

    Hold(Key::Right);
    Seconds(1);
    EXPECT_EQ(ball->transform().parent(), nullptr);  // home again, on the ledge
    EXPECT_GT(position().x, kLedgeLeft + 1);
    EXPECT_NEAR(position().y, kLedgeTop + kRadius, 0.05f);
}

TEST_F(ElevatorRideTest, TheBallRidesAPathElevatorAlongItsPathAndBackWithIt) {
    auto& platform =
        Build<ObjectElevatorPath>("ObjectElevatorPath", {0, 0}, [](ObjectElevatorPath& p) {
            p.m_key = "path";
            p.m_moveTime = 2;
            p.m_path = {{10, 4, 0}, {16, 4, 0}};
        });
    Frames(1);
    // Built at the origin, the platform has gone to the first point of its path before any
    // trigger.
    EXPECT_EQ(platform.transform().position(), (Vector3{10, 4, 0}));
    // The platform's top lies 0.25 above its path point, at y 4.25.
    PlaceOnFloor(10, 4.25f);
    Frames(5);
    ASSERT_EQ(ball->transform().parent(), &platform.transform());

    GameController::DoTrigger("path", true);
    Seconds(2.1f);
    EXPECT_NEAR(position().x, 16, 0.1f);
    EXPECT_NEAR(position().y, 4.25f + kRadius, 0.05f);
    // A false state sends it back to the first point, with the ball still on board.
    GameController::DoTrigger("path", false);
    Seconds(2.1f);
    EXPECT_NEAR(position().x, 10, 0.1f);
    EXPECT_EQ(ball->transform().parent(), &platform.transform());
}

TEST_F(ElevatorRideTest, TheBallAtFullSpeedPushesALeverOverOnceAndItStaysOver) {
    auto& lever = Build<ObjectSwitch>("ObjectSwitch", {10, 0}, [](ObjectSwitch& l) {
        l.m_keys = {"gate"};
        l.m_invert = true;  // leaning towards the ball coming from the left
    });
    std::vector<bool> raised;
    // Records each state raised, so a lever that flipped back or fired twice would leave more than
    // one entry.
    const auto token =
        GameController::triggerEvent.Add([&](std::string, bool state) { raised.push_back(state); });
    PlaceOnFloor(-4);
    Hold(Key::Right);
    Seconds(1.5f);
    ReleaseAll();
    // The ball rolls on without input, leaving time for a late second trigger to show up.
    Seconds(2);
    GameController::triggerEvent.Remove(token);
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    EXPECT_TRUE(lever.m_on);
}

TEST_F(ElevatorRideTest, TouchingALeverHandleFreesABallThatRidesNothing) {
    Build<ObjectSwitch>("ObjectSwitch", {10, 0}, [](ObjectSwitch& l) { l.m_invert = true; });
    PlaceOnFloor(8.7f);  // against the knob, which leans over to the left
    // While the moves are locked, holding Left does nothing; passing x 8 therefore shows that the
    // touch released them.
    player->LockMove();
    Hold(Key::Left);
    Seconds(0.5f);
    EXPECT_LT(position().x, 8);  // the handle's touch unlocked the moves
}

}  // namespace
}  // namespace bopli
