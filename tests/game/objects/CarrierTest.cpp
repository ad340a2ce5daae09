#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "game/objects/Carrier.h"
#include "game/objects/PrefabParts.h"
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
        platform.transform().SetPosition({10, kTop - 0.25f, 0});
        PrefabParts::SolidBox(platform, {4, 0.5f});
        platform.SetTag(GameConstant::TAG_ELEVATOR);
        PrefabParts::RideArea(platform, {3.8f, 0.6f}, {0, 0.5f});
        platform.AddComponent<Carrier>();
        PlaceOnFloor(10, kTop);
        Frames(2);
    }

    GameObject& platform = scene().CreateObject("platform");
};

TEST_F(CarrierTest, TheBallStandingOnAMovingPlatformRidesItAndComesHomeWhenItLeaves) {
    ASSERT_EQ(ball->transform().parent(), &platform.transform());
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation2D::None);

    Tweens::MoveX(platform.transform(), 16, 2).SetEase(Ease::Linear);
    Seconds(2.2f);
    EXPECT_NEAR(position().x, 16, 0.15f);
    EXPECT_NEAR(position().y, kTop + kRadius, 0.05f);
    EXPECT_EQ(ball->transform().parent(), &platform.transform());

    Hold(Key::Right);  // off the edge
    Seconds(1.5f);
    EXPECT_EQ(ball->transform().parent(), nullptr);
    EXPECT_EQ(ball->transform().lossyScale(), (Vector2{1, 1}));
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation2D::Interpolate);
    EXPECT_GT(position().x, 18);
}

TEST_F(CarrierTest, OnlyRiderTagsAreCarried) {
    ball->SetTag(GameConstant::TAG_GROUND);
    ball->transform().SetParent(nullptr, true);
    Frames(3);
    EXPECT_EQ(ball->transform().parent(), nullptr);
    ball->SetTag(GameConstant::TAG_OBJECT_BOX);  // any rider part rides under a rider tag
    Frames(3);
    EXPECT_EQ(ball->transform().parent(), &platform.transform());
}

}  // namespace
}  // namespace bopli
