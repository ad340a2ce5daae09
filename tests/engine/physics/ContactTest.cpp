/*
 * Checks the trigger and collision callbacks that components get as physics bodies meet, rest,
 * part, or are disabled or destroyed. Tests place shapes with the helpers of the base fixture,
 * attach ContactRecorder components that count the events, advance the world with Step and compare
 * the counts. A contact gives one enter in the step where it begins, a stay in each later step and
 * one exit when it ends, so the expected numbers follow from the number of steps. Changes such as
 * disabling a collider are picked up by the next Step, or by SyncTransforms.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTestScene.h"

namespace bopli {
namespace {

class ContactTest : public PhysicsTest {
protected:
    // A trigger zone and a ball floating inside it.
    void MakeZoneWithBall() {
        zone = &StaticBox("zone", {0, 0}, {4, 4});
        zone->SetIsTrigger(true);
        zoneLog = &zone->gameObject().AddComponent<ContactRecorder>();
        ball = &Ball("ball", {0, 0});
        // Without gravity the ball stays in the zone, so the contact ends only when a test makes
        // it end.
        ball->SetGravityScale(0);
        ballLog = &ball->gameObject().AddComponent<ContactRecorder>();
    }
    // Null until MakeZoneWithBall runs. The scene owns the objects, so these pointers dangle once
    // a test destroys what they point to.
    BoxCollider2D* zone = nullptr;
    Rigidbody2D* ball = nullptr;
    ContactRecorder* zoneLog = nullptr;
    ContactRecorder* ballLog = nullptr;
};

TEST_F(ContactTest, TriggerEntersOnceStaysOncePerStepAndExitsWhenLeft) {
    MakeZoneWithBall();
    Step();
    for (ContactRecorder* log : {zoneLog, ballLog}) {
        EXPECT_EQ(log->triggerEnter, 1);
        // The step that reports the enter does not report a stay as well.
        EXPECT_EQ(log->triggerStay, 0);
    }
    EXPECT_EQ(zoneLog->triggerOthers.at(0), ball->gameObject().GetComponent<CircleCollider2D>());
    EXPECT_EQ(ballLog->triggerOthers.at(0), zone);
    Step(10);
    for (ContactRecorder* log : {zoneLog, ballLog}) {
        EXPECT_EQ(log->triggerStay, 10);
        EXPECT_EQ(log->triggerExit, 0);
        EXPECT_EQ(log->collisionEnter, 0);
    }
    ball->SetVelocity({30, 0});  // gone within a few steps
    // Counts the steps already made, 1 + 10. The limit of 100 ends the loop if the exit never
    // comes.
    int steps = 11;
    while (zoneLog->triggerExit == 0 && steps < 100) {
        Step();
        ++steps;
    }
    EXPECT_EQ(ballLog->triggerExit, 1);
    EXPECT_EQ(zoneLog->triggerEnter, 1);
    EXPECT_EQ(zoneLog->triggerStay, steps - 2);  // every step but the first and the last
    // At least four steps passed after the push, so the stay count was also checked while the ball
    // was moving.
    EXPECT_GT(steps, 14);
}

TEST_F(ContactTest, TriggerStaysWhileTheBodyInsideSleeps) {
    MakeZoneWithBall();
    Step(120);
    EXPECT_FALSE(ball->IsAwake());
    // The first of the 120 steps is the enter and the other 119 are stays, although the ball fell
    // asleep on the way.
    EXPECT_EQ(zoneLog->triggerStay, 119);
}

TEST_F(ContactTest, DisablingOrDestroyingEndsContactsWithExits) {
    MakeZoneWithBall();
    Step(2);
    auto* ballCollider = ball->gameObject().GetComponent<CircleCollider2D>();

    ballCollider->SetEnabled(false);
    Step();
    EXPECT_EQ(zoneLog->triggerExit, 1);
    EXPECT_EQ(ballLog->triggerExit, 1);
    int stays = zoneLog->triggerStay;
    Step();
    EXPECT_EQ(zoneLog->triggerStay, stays);  // no longer touching

    // Touching again is a new contact with a second enter. The same cycle follows for SetActive
    // and SetSimulated, so the enter and exit counts rise in turn.
    ballCollider->SetEnabled(true);
    Step();
    EXPECT_EQ(zoneLog->triggerEnter, 2);
    ball->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(zoneLog->triggerExit, 2);

    ball->gameObject().SetActive(true);
    Step();
    EXPECT_EQ(zoneLog->triggerEnter, 3);
    ball->SetSimulated(false);
    Step();
    EXPECT_EQ(zoneLog->triggerExit, 3);
    EXPECT_EQ(ballLog->triggerExit, 3);
    EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr);  // the ball left the world

    ball->SetSimulated(true);
    Step();
    EXPECT_EQ(zoneLog->triggerEnter, 4);
    // The ball's exit would come while it is being freed; it must not.
    struct ExitCounter : Component {
        // The count lives outside the component, which is freed together with the ball and could
        // not be read afterwards.
        int* exits = nullptr;
        void OnTriggerExit2D(Collider2D&) override { ++*exits; }
    };
    int ballExits = 0;
    ball->gameObject().AddComponent<ExitCounter>().exits = &ballExits;
    GameObject::Destroy(&ball->gameObject());
    Step();
    // The zone survives, so it still hears that the ball has left.
    EXPECT_EQ(zoneLog->triggerExit, 4);
    EXPECT_EQ(ballExits, 0);
}

TEST_F(ContactTest, ComponentsDestroyedMeanwhileAreNotCalled) {
    MakeZoneWithBall();
    Step(2);
    // Between this call and the end of the frame the recorder still exists in memory, but it must
    // get no more callbacks.
    GameObject::Destroy(zoneLog);  // freed at the end of the frame
    ball->gameObject().GetComponent<CircleCollider2D>()->SetEnabled(false);
    world.SyncTransforms();  // delivers the exits now
    EXPECT_EQ(ballLog->triggerExit, 1);
    EXPECT_EQ(zoneLog->triggerExit, 0);
    // The exit has been delivered already, so a full step must not send it again.
    Step();
    EXPECT_EQ(ballLog->triggerExit, 1);
}

TEST_F(ContactTest, ScalingATriggerKeepsItsContacts) {
    MakeZoneWithBall();
    Step();
    for (int i = 0; i < 10; ++i) {
        // The scale grows from 1.00 to 1.45 over the ten rounds. Each round resizes the collider,
        // which must not show up as an exit followed by a new enter.
        zone->transform().SetLocalScale({1.0f + 0.05f * i, 1.0f + 0.05f * i, 1});
        Step();
    }
    EXPECT_EQ(zoneLog->triggerEnter, 1);
    EXPECT_EQ(zoneLog->triggerExit, 0);
    EXPECT_NEAR(zone->bounds().size().x, 4 * 1.45f, 1e-4f);
}

TEST_F(ContactTest, CollisionEnterCarriesContactPointsForBothSides) {
    BoxCollider2D& ground = StaticBox("ground", {0, 0}, {10, 1});
    auto& groundLog = ground.gameObject().AddComponent<ContactRecorder>();
    // The ball's collider sits on a child; its body's object hears of it too.
    GameObject& body = Object("body", {0, 2});
    GameObject& shape = scene().CreateObject("shape", &body);
    auto& circle = shape.AddComponent<CircleCollider2D>();
    auto& rb = body.AddComponent<Rigidbody2D>();
    auto& bodyLog = body.AddComponent<ContactRecorder>();
    auto& shapeLog = shape.AddComponent<ContactRecorder>();
    Step(60);

    // ASSERT, because collisions[0] is read below.
    ASSERT_EQ(bodyLog.collisionEnter, 1);
    EXPECT_EQ(shapeLog.collisionEnter, 1);
    EXPECT_GT(bodyLog.collisionStay, 10);
    // Seen from the falling body: collider is the other side, ownCollider its own, and rigidbody
    // is null because the ground has none.
    const Collision2D& mine = bodyLog.collisions[0];
    EXPECT_EQ(mine.collider, &ground);
    EXPECT_EQ(mine.rigidbody, nullptr);
    EXPECT_EQ(mine.ownCollider, &circle);
    EXPECT_EQ(&mine.gameObject(), &ground.gameObject());
    // Relative velocity is the other side's minus our own: the resting ground minus a downward
    // speed gives a positive y.
    EXPECT_GT(mine.relativeVelocity.y, 3.0f);  // we were falling onto it
    ASSERT_FALSE(mine.contacts.empty());
    // The ground is 1 high and centred on 0, so its top is at 0.5.
    EXPECT_NEAR(mine.contacts[0].point.y, 0.5f, 0.02f);
    EXPECT_NEAR(mine.contacts[0].point.x, 0.0f, 0.01f);
    EXPECT_NEAR(mine.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground towards us

    ASSERT_EQ(groundLog.collisionEnter, 1);
    // The same contact from the ground's side: the colliders swap roles, and velocity and normal
    // change sign.
    const Collision2D& theirs = groundLog.collisions[0];
    EXPECT_EQ(theirs.collider, &circle);
    EXPECT_EQ(theirs.rigidbody, &rb);
    EXPECT_LT(theirs.relativeVelocity.y, -3.0f);
    ASSERT_FALSE(theirs.contacts.empty());
    EXPECT_NEAR(theirs.contacts[0].normal.y, -1.0f, 1e-3f);

    // Throws the body upwards, which ends the contact for both sides.
    rb.SetVelocity({0, 10});
    Step(10);
    EXPECT_EQ(bodyLog.collisionExit, 1);
    EXPECT_EQ(groundLog.collisionExit, 1);
}

TEST_F(ContactTest, HandlersMayDestroyDisableAndPush) {
    BoxCollider2D& ground = StaticBox("ground", {0, 0}, {10, 1});
    auto& groundLog = ground.gameObject().AddComponent<ContactRecorder>();
    Rigidbody2D& doomed = Ball("doomed", {-2, 2});
    Rigidbody2D& bouncer = Ball("bouncer", {2, 2});
    Rigidbody2D& sinker = Ball("sinker", {0, 2});
    doomed.gameObject().AddComponent<ContactRecorder>().onCollisionEnter = [&](const Collision2D&) {
        // Destroying is deferred, so the ball and its recorder stay valid while this handler is
        // still running.
        GameObject::Destroy(&doomed.gameObject());
    };
    bouncer.gameObject().AddComponent<ContactRecorder>().onCollisionEnter =
        [&](const Collision2D&) {
            bouncer.SetVelocity({0, 20});
        };
    auto& sinkerLog = sinker.gameObject().AddComponent<ContactRecorder>();
    sinkerLog.onCollisionEnter = [&](const Collision2D& c) {
        c.ownCollider->SetEnabled(false);  // falls through from now on
    };
    Step(60);
    EXPECT_EQ(groundLog.collisionEnter, 3);
    // Each ball leaves in its own way, by destruction, by its new velocity or by its disabled
    // collider, and the ground gets one exit for each.
    EXPECT_EQ(groundLog.collisionExit, 3);
    EXPECT_EQ(scene().Find("doomed"), nullptr);
    EXPECT_GT(bouncer.position().y, 2.0f);
    EXPECT_LT(sinker.position().y, 0.0f);
    EXPECT_EQ(sinkerLog.collisionExit, 1);
}

TEST_F(ContactTest, PickupDestroyedOnEnterStillSendsItsExit) {
    Rigidbody2D& player = Ball("player", {0, 0});
    player.SetGravityScale(0);
    auto& playerLog = player.gameObject().AddComponent<ContactRecorder>();
    int collected = 0;
    playerLog.onTriggerEnter = [&](Collider2D& other) {
        ++collected;
        GameObject::Destroy(&other.gameObject());
    };
    // The coins are 0.5 wide and 0.3 apart, so the player touches all three at once and each enter
    // handler destroys one within the same step.
    for (int i = 0; i < 3; ++i)
        StaticBox("coin", {0.3f * i, 0}, {0.5f, 0.5f}).SetIsTrigger(true);
    Step(3);
    EXPECT_EQ(collected, 3);
    EXPECT_EQ(playerLog.triggerExit, 3);
    // Each coin goes from enter straight to exit, because it is gone before a step that could
    // report a stay.
    EXPECT_EQ(playerLog.triggerStay, 0);
}

TEST_F(ContactTest, LayerMatrixStopsCollisionsAndRefiltersOnLayerChange) {
    constexpr int kGround = 4, kBall = 3, kGhost = 5;
    StaticBox("ground", {0, 0}, {20, 1}, kGround);
    world.SetLayerCollision(kGround, kGhost, false);
    // Asked with the layers in the opposite order from the call above: the matrix is symmetric.
    EXPECT_FALSE(world.GetLayerCollision(kGhost, kGround));
    EXPECT_TRUE(world.GetLayerCollision(kBall, kGround));

    Rigidbody2D& ghost = Ball("ghost", {-3, 2}, 0.5f, kGhost);
    Rigidbody2D& ball = Ball("ball", {3, 2}, 0.5f, kBall);
    Step(90);
    EXPECT_LT(ghost.position().y, -1.0f);
    // The ground's top at 0.5 plus the radius of 0.5 puts a resting ball at 1.0, while the ghost
    // has fallen through.
    EXPECT_NEAR(ball.position().y, 1.0f, 0.02f);

    ball.gameObject().SetLayer(kGhost);  // resting on the ground, then it is not there
    Step(30);
    EXPECT_LT(ball.position().y, 0.0f);

    // Changing the matrix re-filters contacts that exist.
    Rigidbody2D& other = Ball("other", {8, 2}, 0.5f, kBall);
    Step(90);
    EXPECT_NEAR(other.position().y, 1.0f, 0.02f);
    // The ball is at rest on the ground here, so the change must end an existing contact, not just
    // prevent new ones.
    world.SetLayerCollision(kBall, kGround, false);
    Step(30);
    EXPECT_LT(other.position().y, 0.0f);
}

}  // namespace
}  // namespace bopli
