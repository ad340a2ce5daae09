/*
 * Checks how a carrier takes a rider, found through its collider, and how it lets it go again. The
 * fixture hangs a rider under a scaled world object and runs one frame, so the rider's Start
 * stores that pose as its home before a test body begins. Take then moves the rider under the
 * carrier and switches its interpolation off, and Release, accepted from that same carrier alone,
 * undoes both. Both calls answer with a bool, which the tests read together with the parent, the
 * pose and the reset count.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameConstant.h"
#include "game/gameplay/Rider.h"

namespace bopli {
namespace {

// A rider as the ball, boxes and monsters are: it stores its home when it starts.
struct TestRider : Component, IRider {
    RiderHome m_home;
    int resets = 0;

    void Start() override { m_home.Store(transform()); }
    const RiderHome& home() const override { return m_home; }
    void Reset() override {
        ++resets;
        m_home.Restore(transform());
    }
};

class RiderTest : public ::testing::Test {
protected:
    RiderTest() {
        // Doubled here and halved on the rider: 2 x 0.5 gives it a world scale of 1, and its local
        // (1, 1) lies at world (2, 2).
        world.transform().SetLocalScale({2, 2, 1});
        rider.transform().SetParent(&world.transform(), false);
        rider.transform().SetLocalPosition({1, 1, 0});
        rider.transform().SetLocalScale({0.5f, 0.5f, 1});
        rider.SetTag(GameConstant::TAG_PLAYER);
        collider = &rider.AddComponent<CircleCollider2D>();
        body = &rider.AddComponent<Rigidbody2D>();
        body->SetInterpolation(RigidbodyInterpolation2D::Interpolate);
        riderPart = &rider.AddComponent<TestRider>();
        carrier.transform().SetPosition({5, 0, 0});
        carrier.transform().SetLocalScale({3, 1, 1});
        engine.RunFrames(1);
    }

    // Declared before the references below, which are initialised from it in this order.
    Engine engine;
    Scene& scene = engine.activeScene();
    GameObject& world = scene.CreateObject("world");
    GameObject& rider = scene.CreateObject("rider");
    GameObject& carrier = scene.CreateObject("carrier");
    GameObject& other = scene.CreateObject("other carrier");
    CircleCollider2D* collider = nullptr;
    Rigidbody2D* body = nullptr;
    TestRider* riderPart = nullptr;
};

TEST_F(RiderTest, ACarrierTakesARiderThatRidesNothingKeepingItsWorldPose) {
    const Vector3 position = rider.transform().position();
    EXPECT_TRUE(Riding::Take(*collider, carrier.transform()));
    EXPECT_EQ(rider.transform().parent(), &carrier.transform());
    EXPECT_EQ(rider.transform().position(), position);
    EXPECT_EQ(rider.transform().lossyScale(), (Vector2{1, 1}));
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation2D::None);

    // Riding already: neither another carrier nor the same one takes it again.
    EXPECT_FALSE(Riding::Take(*collider, other.transform()));
    EXPECT_FALSE(Riding::Take(*collider, carrier.transform()));
    EXPECT_EQ(rider.transform().parent(), &carrier.transform());
}

TEST_F(RiderTest, OnlyTheCarrierItRidesReleasesItToItsHome) {
    Riding::Take(*collider, carrier.transform());
    // A scale that is not the home's, so the 0.5 expected after the release can come only from the
    // stored home.
    rider.transform().SetLocalScale({7, 7, 1});
    EXPECT_FALSE(Riding::Release(*collider, other.transform()));
    EXPECT_EQ(riderPart->resets, 0);

    // Moves the carrier 4 to the right, and the rider with it from x = 2 to x = 6; the release
    // must leave it there.
    carrier.transform().SetPosition({9, 0, 0});  // carried along
    const Vector3 position = rider.transform().position();
    EXPECT_TRUE(Riding::Release(*collider, carrier.transform()));
    EXPECT_EQ(riderPart->resets, 1);
    EXPECT_EQ(rider.transform().parent(), &world.transform());
    EXPECT_EQ(rider.transform().position(), position);
    EXPECT_EQ(rider.transform().localScale(), (Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation2D::Interpolate);
    EXPECT_FALSE(Riding::Release(*collider, carrier.transform()));
}

TEST_F(RiderTest, CollidersWithoutARiderAreLeftAlone) {
    GameObject& rock = scene.CreateObject("rock");
    auto& rockCollider = rock.AddComponent<CircleCollider2D>();
    EXPECT_FALSE(Riding::Take(rockCollider, carrier.transform()));
    EXPECT_EQ(rock.transform().parent(), nullptr);
}

TEST_F(RiderTest, TheBallsRiderIsFoundByItsTag) {
    EXPECT_EQ(Riding::BallRider(scene), riderPart);
    // Only the tag changes; the component stays, so the lookup must go by the tag.
    rider.SetTag(GameConstant::TAG_OBJECT_BOX);
    EXPECT_EQ(Riding::BallRider(scene), nullptr);
}

}  // namespace
}  // namespace bopli
