/*
 * Puts the player's ball into a cart on a ten-unit track and checks how keys drive it. A held key
 * shifts the cart's target, and the cart glides after it even once the key is up. The fixture
 * builds the track before placing the ball in the cart, then lets it settle, so the ride has begun
 * when a test starts.
 */
#include <gtest/gtest.h>

#include "TerrainTestWorld.h"
#include "game/objects/ObjectCar.h"
#include "game/objects/ObjectCarTruckle.h"

namespace bopli {
namespace {

constexpr float kTrackY = 2;
constexpr float kTrackLength = 10;
// The cart's own length is taken off, since both of its ends have to stay on the track.
constexpr float kTravel = kTrackLength - ObjectCarTruckle::kCartLength;

class CartTest : public test::TerrainTestWorld {
protected:
    CartTest() {
        car = BuildPolyline<ObjectCar>("ObjectCar", {0, kTrackY}, {{0, 0}, {kTrackLength, 0}});
        cart = car->m_truckle->GetComponent<ObjectCarTruckle>();
        PlayerBall({-20, kRadius});
        const Vector2 bed = cart->transform().position().xy();
        // The small gap lets the ball drop into the bed instead of starting in contact with it.
        Place({bed.x, bed.y + kRadius + 0.1f});
        Step(20);
    }
    float CartX() const { return cart->transform().localPosition().x; }
    void Hold(Key key, float seconds) {
        input->SetKey(key, true);
        engine.RunSeconds(seconds);
        input->SetKey(key, false);
    }

    ObjectCar* car = nullptr;
    ObjectCarTruckle* cart = nullptr;
};

TEST_F(CartTest, TheBallInItDrivesItWithinTheTrackAndItGlidesToItsTarget) {
    ASSERT_TRUE(cart->m_start);
    EXPECT_EQ(ball->transform().parent(), &cart->transform());
    const float start = cart->m_startPos.x;
    Hold(Key::Left, 0.5f);
    // The cart begins at the left end, so a push to the left cannot move the target.
    EXPECT_EQ(cart->m_target, cart->m_startPos);
    EXPECT_FLOAT_EQ(CartX(), start);

    Hold(Key::Right, 0.5f);  // 30 frames, 0.1 each
    EXPECT_NEAR(cart->m_target.x, start + 3, 1e-3f);
    const float released = CartX();
    // The cart trails its target while the key is held, so it is still well short of start + 3.
    EXPECT_LT(released, start + 2.5f);
    engine.RunSeconds(3);
    EXPECT_NEAR(CartX(), start + 3, 0.01f);  // glided on and stopped
    // Rolling to the right turns the wheels clockwise, which is a negative angle.
    EXPECT_LT(cart->m_wheelLeft->localRotation(), -50);
    EXPECT_NEAR(ball->transform().position().x, cart->transform().position().x, 0.6f);

    // 180 frames at 0.1 would add 18 units, far more than the track has left, so the target must
    // stop at its end.
    Hold(Key::Right, 3);
    EXPECT_NEAR(cart->m_target.x, start + kTravel, 1e-4f);
    engine.RunSeconds(3);
    EXPECT_NEAR(CartX(), start + kTravel, 0.01f);
}

TEST_F(CartTest, LeavingTheCartGivesTheBallItsRollingBack) {
    ASSERT_TRUE(cart->m_start);
    Place({20, kRadius});
    Step(2);
    EXPECT_FALSE(cart->m_start);
    // Outside the cart the ball hangs under the level object again, not at the scene's root.
    EXPECT_EQ(ball->transform().parent(), &level.transform());
    const float cartX = CartX();
    Hold(Key::Right, 0.5f);
    EXPECT_GT(body->velocity().x, 1);
    EXPECT_EQ(CartX(), cartX);
}

TEST_F(CartTest, ACarWithoutATrackIsAProblem) {
    std::vector<std::string> problems;
    // A single point makes no line, so the build reports the problem and returns null.
    EXPECT_EQ(BuildPolyline<ObjectCar>("ObjectCar", {0, 8}, {{0, 0}}, &problems), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("a cart needs a track"), std::string::npos);
}

}  // namespace
}  // namespace bopli
