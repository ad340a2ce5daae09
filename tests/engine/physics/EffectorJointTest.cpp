/*
 * Steps a small world and compares what area effectors and hinges do to bodies with values worked
 * out by hand. The effector cases drop gravity-free balls into a trigger box and read their
 * velocities. The hinge cases read the joint's angle as well as the object's pose, so the solver
 * and the transform have to agree. The numbers rest on 60 steps to the second.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PointEffector2D.h"

namespace bopli {
namespace {

class EffectorTest : public PhysicsTest {
protected:
    // Gravity is off so that the velocity a test reads comes from the effector and not from
    // falling.
    Rigidbody2D& FloatingBall(Vector2 position, int layer = 0) {
        Rigidbody2D& rb = Ball("ball", position, 0.5f, layer);
        rb.SetGravityScale(0);
        return rb;
    }
    // The effector joins the object that holds the trigger box, so the returned reference also
    // reaches the area's transform. As a trigger the box lets balls in instead of pushing them
    // out.
    template <typename T>
    T& Effector(Vector2 position, Vector2 size) {
        BoxCollider2D& area = StaticBox("area", position, size);
        area.SetIsTrigger(true);
        return area.gameObject().AddComponent<T>();
    }
};

TEST_F(EffectorTest, AreaEffectorPushesBodiesInsideOnTheMaskedLayers) {
    auto& wind = Effector<AreaEffector2D>({0, 0}, {40, 40});
    wind.SetForceAngle(90);
    wind.SetForceMagnitude(10);
    wind.SetColliderMask(~LayerBit(7));
    Rigidbody2D& pushed = FloatingBall({0, 0});
    Rigidbody2D& ignored = FloatingBall({3, 0}, 7);
    Rigidbody2D& outside = FloatingBall({30, 0});
    Step(60);
    EXPECT_NEAR(pushed.velocity().y, 10.0f, 0.2f);  // 10 N on 1 kg for 1 s
    EXPECT_NEAR(pushed.velocity().x, 0.0f, 1e-3f);
    EXPECT_EQ(ignored.velocity(), Vector2{});
    EXPECT_EQ(outside.velocity(), Vector2{});

    // The angle turns with the object; drag slows what is inside.
    wind.transform().SetRotation(-90);
    wind.SetDrag(1);
    // Starts again from rest, as the formula below needs. The ball is about 5 up by now and drifts
    // about 11 along x in two seconds, so it stays within the area's half width of 20.
    pushed.SetVelocity({});
    Step(120);
    // v' = 10 - v, stepped: 10 (1 - (1 - 1/60)^120).
    EXPECT_NEAR(pushed.velocity().x, 8.67f, 0.05f);
}

TEST_F(EffectorTest, PointEffectorPullsTowardsItsCentre) {
    auto& pull = Effector<PointEffector2D>({0, 0}, {20, 20});
    pull.SetForceMagnitude(-4);
    pull.SetForceMode(EffectorForceMode2D::InverseLinear);
    pull.SetDistanceScale(2);
    Rigidbody2D& ball = FloatingBall({4, 0});
    Step(2);  // the first step finds the overlap, the second pushes
    // 4 N / (4 m * 2) on 1 kg for one step.
    EXPECT_NEAR(ball.velocity().x, -0.5f / 60.0f, 1e-4f);
    EXPECT_NEAR(ball.velocity().y, 0.0f, 1e-6f);
}

using HingeTest = PhysicsTest;

TEST_F(HingeTest, LimitsStopTheSwing) {
    GameObject& bar = Object("bar", {1, 0});
    bar.AddComponent<BoxCollider2D>().SetSize({2, 0.2f});
    bar.AddComponent<Rigidbody2D>();
    auto& hinge = bar.AddComponent<HingeJoint2D>();
    hinge.SetAnchor({-1, 0});  // the left end, pinned to the world
    hinge.SetUseLimits(true);
    hinge.SetLimits(30, -30);  // either order
    EXPECT_EQ(hinge.lowerAngle(), -30.0f);
    // Gravity swings the free right end down, which counts as a negative angle, until the lower
    // limit holds it.
    Step(180);
    ASSERT_NE(hinge.joint(), nullptr);
    EXPECT_NEAR(hinge.jointAngle(), -30.0f, 1.0f);
    EXPECT_NEAR(bar.transform().rotation(), -30.0f, 1.0f);
    // The bar's centre started at (1, 0), so its local (-1, 0) has to stay on the world origin.
    Vector2 pin = bar.transform().TransformPoint({-1, 0});
    EXPECT_NEAR(pin.x, 0.0f, 0.01f);
    EXPECT_NEAR(pin.y, 0.0f, 0.01f);

    hinge.SetUseLimits(false);
    Step(30);
    EXPECT_LT(hinge.jointAngle(), -45.0f);
}

TEST_F(HingeTest, MotorTurnsAboutTheConnectedBody) {
    world.SetGravity({0, 0});
    GameObject& hub = Object("hub", {0, 0});
    hub.AddComponent<CircleCollider2D>();
    auto& hubBody = hub.AddComponent<Rigidbody2D>();
    hubBody.SetBodyType(RigidbodyType2D::Kinematic);
    GameObject& arm = Object("arm", {2, 0});
    arm.AddComponent<BoxCollider2D>().SetSize({1, 0.2f});
    arm.AddComponent<Rigidbody2D>();
    auto& hinge = arm.AddComponent<HingeJoint2D>();
    hinge.SetConnectedBody(&hubBody);
    // The arm's centre is at x = 2, so this anchor falls on the hub's centre. The arm circles at
    // radius 2, and 60 steps at 90 degrees per second take it to (0, 2).
    hinge.SetAnchor({-2, 0});
    hinge.SetUseMotor(true);
    hinge.SetMotor(90, 1000);
    Step(60);
    EXPECT_NEAR(hinge.jointAngle(), 90.0f, 3.0f);
    EXPECT_NEAR(hinge.jointSpeed(), 90.0f, 1.0f);
    EXPECT_NEAR(arm.transform().position().x, 0.0f, 0.1f);
    EXPECT_NEAR(arm.transform().position().y, 2.0f, 0.1f);

    // Without its connected body the joint ends rather than pinning to the world.
    GameObject::Destroy(&hub);
    Step();
    EXPECT_EQ(hinge.connectedBody(), nullptr);
    EXPECT_EQ(hinge.joint(), nullptr);
    // A hinge with no connected body normally pins to the world, so a later frame must not rebuild
    // this one.
    Step();
    EXPECT_EQ(hinge.joint(), nullptr);
}

}  // namespace
}  // namespace bopli
