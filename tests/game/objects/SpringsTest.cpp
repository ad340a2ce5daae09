#include <gtest/gtest.h>

#include "TerrainTestWorld.h"
#include "game/objects/ObjectSprings.h"

namespace bopli {
namespace {

constexpr float kForce = 60000;
constexpr float kHeight = 10;             // the springs hang in the air; the world has no gravity
constexpr float kAbove = kHeight + 0.4f;  // a ball here is in the trigger, clear of the base

class SpringsTest : public test::TerrainTestWorld {
protected:
    SpringsTest() {
        engine.System<PhysicsWorld>().SetGravity({0, 0});
        PlayerBall({20, kRadius});
    }
    ObjectSprings& Spring(float x, float rotation = 0) {
        auto& spring = Build<ObjectSprings>("ObjectSprings", {x, kHeight},
                                            [](ObjectSprings& s) { s.m_force = kForce; });
        spring.transform().SetRotation(rotation);
        return spring;
    }
    // Puts the ball at rest at x, just above the springs' base, and lets the springs act.
    Vector2 VelocityAfterEntering(float x) { return VelocityAfterEntering(Vector2{x, kAbove}); }
    Vector2 VelocityAfterEntering(Vector2 at) {
        Place(at);
        Step(2);  // the entry is heard after one step, the force acts in the next
        return body->velocity();
    }
    float Throw() const { return kForce / body->mass() / 60; }
};

TEST_F(SpringsTest, TwoTouchingSpringsThrowOnce) {
    ObjectSprings& first = Spring(0);
    ObjectSprings& second = Spring(1);  // their triggers overlap from 0.4 to 0.6
    EXPECT_NEAR(VelocityAfterEntering(-0.3f).y, Throw(), 0.01f);
    EXPECT_EQ(VelocityAfterEntering(0.5f), Vector2{});  // into the second, still in the first
    EXPECT_TRUE(first.m_collid);
    EXPECT_TRUE(second.m_collid);
    EXPECT_EQ(VelocityAfterEntering(1.3f), Vector2{});  // left the first: nothing new
    EXPECT_FALSE(second.m_collid);

    Place({5, kAbove});
    Step();
    EXPECT_NEAR(VelocityAfterEntering(1.3f).y, Throw(), 0.01f);
}

TEST_F(SpringsTest, ASpringTurnedAQuarterThrowsSidewaysWithTheSameForce) {
    Spring(0, 90);  // its up points left
    const Vector2 v = VelocityAfterEntering(Vector2{-0.4f, kHeight});
    EXPECT_NEAR(v.x, -Throw(), 0.01f);
    EXPECT_NEAR(v.y, 0, 0.01f);
}

}  // namespace
}  // namespace bopli
