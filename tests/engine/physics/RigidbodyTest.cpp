/*
 * Checks that Rigidbody2D, its colliders and the object's transform stay in agreement. The tests
 * write to one side, the body or the transform, let the engine step, and read the other. Several
 * look through body() at the Box2D body beneath, for mass, type or gravity scale. Transform
 * changes made from outside reach the physics with the next Step or with SyncTransforms.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsTestScene.h"

namespace bopli {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, CircleFallsOntoBoxAndRests) {
    StaticBox("ground", {0, 0}, {10, 1});
    Rigidbody2D& ball = Ball("ball", {0, 5});
    EXPECT_EQ(ball.gameObject().GetComponent<CircleCollider2D>()->attachedRigidbody(), &ball);
    Step(30);
    EXPECT_LT(ball.transform().position().y, 4.0f);  // falling, and the transform follows
    // Leaves time to land and then lie still until Box2D puts the body to sleep. The resting
    // height is the ground's top at 0.5 plus the radius of 0.5.
    Step(150);
    EXPECT_NEAR(ball.position().y, 1.0f, 0.02f);
    EXPECT_NEAR(ball.position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(ball.velocity().Length(), 0.0f, 1e-3f);
    EXPECT_FALSE(ball.IsAwake());
    EXPECT_EQ(ball.transform().position().xy(), ball.position());
}

TEST_F(RigidbodyTest, ForceActsOverOneStepAndImpulseAtOnce) {
    Rigidbody2D& pushed = Ball("pushed", {0, 0});
    Rigidbody2D& kicked = Ball("kicked", {5, 0});
    for (Rigidbody2D* rb : {&pushed, &kicked}) {
        rb->SetGravityScale(0);
        // Damping would shrink the angular velocity that is compared with the exact formula at the
        // end.
        rb->SetAngularDrag(0);
        rb->SetMass(2);
    }
    pushed.AddForce({10, 0});
    kicked.AddForce({10, 0}, ForceMode::Impulse);
    // A force waits for the step, so nothing has changed yet, while the impulse has already given
    // 10 / 2 = 5.
    EXPECT_NEAR(pushed.velocity().x, 0.0f, 1e-6f);
    EXPECT_NEAR(kicked.velocity().x, 5.0f, 1e-5f);
    Step();
    EXPECT_NEAR(pushed.velocity().x, 10.0f / 2.0f * Time::kFixedDeltaTime, 1e-5f);
    EXPECT_NEAR(kicked.velocity().x, 5.0f, 1e-5f);
    Step();  // the force was for one step only
    EXPECT_NEAR(pushed.velocity().x, 10.0f / 2.0f * Time::kFixedDeltaTime, 1e-5f);

    pushed.AddTorque(1.0f);
    pushed.AddTorque(1.0f);  // forces of a step add up
    Step();
    // Read from the body because it follows from shape and mass. Box2D works in radians and
    // angularVelocity() in degrees, hence the conversion.
    float inertia = pushed.body()->GetInertia();
    EXPECT_NEAR(pushed.angularVelocity(), 2.0f / inertia * Time::kFixedDeltaTime * kRadToDeg,
                1e-3f);
}

TEST_F(RigidbodyTest, MassSettingScalesTheDerivedMass) {
    Rigidbody2D& rb = Ball("ball", {0, 0});
    rb.SetMass(3);
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 3.0f);
    // A new fixture makes Box2D work out the mass again from the shapes, so the set mass has to be
    // applied anew. Changing fixed rotation resets the mass data in the same way.
    rb.gameObject().AddComponent<BoxCollider2D>().SetSize({4, 4});  // more shape, same mass
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 3.0f);
    rb.SetFixedRotation(true);
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 3.0f);
}

TEST_F(RigidbodyTest, CollidersOnChildrenJoinTheBodyAboveThemAndLeaveWithIt) {
    GameObject& root = Object("root", {0, 5});
    auto& childBox = scene().CreateObject("child", &root).AddComponent<BoxCollider2D>();
    childBox.transform().SetLocalPosition({1, 0});
    EXPECT_EQ(childBox.attachedRigidbody(), nullptr);  // a static body of its own for now
    Rigidbody2D& rb = root.AddComponent<Rigidbody2D>();
    EXPECT_EQ(childBox.attachedRigidbody(), &rb);
    // The child's shape now sits on the parent's body, so its own static body is no longer used.
    EXPECT_EQ(childBox.body(), rb.body());
    EXPECT_NEAR(childBox.bounds().center.x, 1.0f, 1e-5f);
    Step(10);
    EXPECT_LT(childBox.bounds().center.y, 5.0f);  // falls with the body

    // Destroys the component only. The root object and the child live on, and by the next step the
    // child's collider has a static body again.
    GameObject::Destroy(&rb);
    Step();
    ASSERT_NE(childBox.body(), nullptr);
    EXPECT_EQ(childBox.attachedRigidbody(), nullptr);
    EXPECT_EQ(childBox.body()->GetType(), b2_staticBody);
}

TEST_F(RigidbodyTest, MovingAStaticColliderMovesItForQueries) {
    BoxCollider2D& box = StaticBox("box", {5, 0}, {1, 1});
    auto hitX = [&](Vector2 origin) {
        auto hit = world.Raycast(origin, {1, 0}, 100);
        // -1 stands for a miss; it cannot be mistaken for a hit, as the rays start at x = 0 and go
        // right.
        return hit ? hit->point.x : -1.0f;
    };
    EXPECT_NEAR(hitX({0, 0}), 4.5f, 1e-4f);
    box.transform().SetPosition({8, 0});
    Step();
    EXPECT_NEAR(hitX({0, 0}), 7.5f, 1e-4f);

    // Re-parenting moves it with its new parent.
    GameObject& shelf = Object("shelf", {0, 10});
    // With false the box keeps its local (8, 0), so under the shelf it lands at (8, 10) and leaves
    // the first ray.
    box.transform().SetParent(&shelf.transform(), false);
    Step();
    EXPECT_EQ(hitX({0, 0}), -1.0f);
    EXPECT_NEAR(hitX({0, 10}), 7.5f, 1e-4f);

    // Moving the parent, or scaling it, reaches the collider too.
    shelf.transform().SetPosition({0, 20});
    shelf.transform().SetLocalScale({2, 2, 1});
    // Brings the colliders up to date without a step. The scale doubles both the local offset and
    // the size: 8 * 2 = 16, less a half width of 1, gives 15.
    world.SyncTransforms();
    EXPECT_NEAR(hitX({0, 20}), 15.0f, 1e-4f);
    EXPECT_NEAR(box.bounds().size().x, 2.0f, 1e-4f);
}

// Moves its object along x each frame, as a tween would.
struct Slider : Component {
    float speed = 1;
    bool running = true;
    void Update() override {
        if (!running)
            return;
        // Writes only the transform, so the physics has to work out the body's motion from the
        // change.
        Vector3 p = transform().position();
        transform().SetPosition({p.x + speed * Time::deltaTime(), p.y, p.z});
    }
};

TEST_F(RigidbodyTest, KinematicBodyMovedByItsTransformCarriesWhatRestsOnIt) {
    GameObject& platform = Object("platform", {0, 0});
    auto& deck = platform.AddComponent<BoxCollider2D>();
    deck.SetSize({6, 0.5f});
    deck.SetFriction(1);
    auto& platformBody = platform.AddComponent<Rigidbody2D>();
    platformBody.SetBodyType(RigidbodyType2D::Kinematic);
    // The deck's top is at 0.25, and half a crate of 0.5 above that gives 0.75.
    GameObject& crate = Object("crate", {0, 0.75f});
    crate.AddComponent<BoxCollider2D>().SetFriction(1);
    auto& crateBody = crate.AddComponent<Rigidbody2D>();
    Step(30);  // settle
    float crateStart = crateBody.position().x;

    auto& slider = platform.AddComponent<Slider>();
    Step(120);
    EXPECT_NEAR(platform.transform().position().x, 2.0f, 0.05f);
    EXPECT_NEAR(platformBody.position().x, platform.transform().position().x, 0.05f);
    // Friction can carry the crate only if the platform moves with a velocity. If it were placed
    // anew each frame, it would slip away underneath.
    EXPECT_NEAR(crateBody.position().x - crateStart, 2.0f, 0.1f);
    EXPECT_NEAR(crateBody.position().y, 0.75f, 0.05f);

    slider.running = false;
    // Gives the last transform change time to be carried out before the resting place is noted.
    Step(2);
    float stopped = platformBody.position().x;
    Step(30);
    EXPECT_FLOAT_EQ(platformBody.position().x, stopped);  // no drift once the mover stops
    EXPECT_EQ(platformBody.velocity(), Vector2{});
}

TEST_F(RigidbodyTest, MovePositionGetsThereInOneStep) {
    Rigidbody2D& rb = Ball("ball", {0, 0});
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    // Near targets are swept to, far ones (beyond Box2D's motion per step) jumped to.
    for (Vector2 target : {Vector2{1, 1}, Vector2{-20, 5}}) {
        rb.MovePosition(target);
        // MovePosition only notes the target; the body goes there during the step.
        EXPECT_NE(rb.position(), target);
        Step();
        EXPECT_NEAR(rb.position().x, target.x, 1e-4f);
        EXPECT_NEAR(rb.position().y, target.y, 1e-4f);
        EXPECT_NEAR(rb.transform().position().y, target.y, 1e-4f);
        // A further step shows that the speed used for the sweep was dropped on arrival; otherwise
        // the body would overshoot.
        Step();
        EXPECT_NEAR(rb.position().y, target.y, 1e-4f);
        EXPECT_EQ(rb.velocity(), Vector2{});
    }
}

TEST_F(RigidbodyTest, TeleportingADynamicBodyKeepsItsVelocity) {
    Rigidbody2D& rb = Ball("ball", {0, 0});
    rb.SetGravityScale(0);
    rb.SetVelocity({1, 0});
    Step();
    rb.transform().SetPosition({10, 10});
    rb.transform().SetRotation(90);
    Step();
    // The new position is taken over before the step, which then adds one step at 1 m/s. The turn
    // by 90 degrees leaves the direction of travel alone.
    EXPECT_NEAR(rb.position().x, 10.0f + Time::kFixedDeltaTime, 1e-4f);
    EXPECT_NEAR(rb.position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(rb.rotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);
}

// A body out of the simulation has no broad-phase proxies; moving it must not reach for them.
TEST_F(RigidbodyTest, ABodyMovedWhileNotSimulatedStaysThereUntilSimulatedAgain) {
    StaticBox("ground", {10, 0}, {4, 1});
    Rigidbody2D& rb = Ball("ball", {0, 5});
    Step();
    rb.SetSimulated(false);
    rb.transform().SetPosition({10, 3});
    Step(10);
    // Ten steps without any fall: gravity does not act while the body is out of the simulation.
    EXPECT_EQ(rb.position(), Vector2(10, 3));
    EXPECT_EQ(rb.transform().position().xy(), Vector2(10, 3));
    rb.SetSimulated(true);
    Step(120);
    EXPECT_NEAR(rb.position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(rb.position().y, 1.0f, 0.02f);  // fell from there onto the ground
}

TEST_F(RigidbodyTest, SettingsMadeBeforeTheBodyExistsAreKept) {
    GameObject* made = nullptr;
    // The callback builds the object while activation is held back, so the setters run with no
    // Box2D body to write to. Their values have to be kept in the component and applied when the
    // body is created.
    scene().Instantiate([&](Scene& s, GameObject*) -> GameObject& {
        GameObject& o = s.CreateObject("built");
        o.AddComponent<CircleCollider2D>();
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.SetVelocity({3, 0});
        rb.SetGravityScale(0);
        EXPECT_EQ(rb.body(), nullptr);  // Awake and OnEnable wait for the build
        made = &o;
        return o;
    });
    auto* rb = made->GetComponent<Rigidbody2D>();
    // The body exists as soon as Instantiate returns, with no step in between.
    ASSERT_NE(rb->body(), nullptr);
    EXPECT_EQ(rb->velocity(), Vector2(3, 0));
    EXPECT_FLOAT_EQ(rb->body()->GetGravityScale(), 0.0f);
}

}  // namespace
}  // namespace bopli
