/*
 * Checks the monster that is pushed after the ball: the direction of the push, the health it takes
 * while the ball stays inside its trigger, the plates it presses and the return to its home
 * parent. The fixture builds one follower at the origin and the ball at (10, 0). Tests that need
 * the follower to stay put set m_force to 0 first, or it would drift towards the ball while they
 * wait.
 */
#include <gtest/gtest.h>

#include "ObjectTestWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/ObjectMonsterFollow.h"
#include "game/objects/ObjectSwitchPress.h"

namespace bopli {
namespace {

class MonsterFollowTest : public test::ObjectTestWorld {
protected:
    ObjectMonsterFollow& follower = Build<ObjectMonsterFollow>("ObjectMonsterFollow", {0, 0});
    GameObject& ball = Ball({10, 0});
};

TEST_F(MonsterFollowTest, IsPushedTowardsTheBall) {
    EXPECT_EQ(follower.gameObject().tag(), GameConstant::TAG_MONSTER_MOVE_GROUND);
    EXPECT_EQ(follower.m_force, 80);
    Step(20);
    auto* body = follower.gameObject().GetComponent<Rigidbody2D>();
    EXPECT_GT(body->velocity().x, 0.5f);
    // Crossing to the other side shows that the push is aimed anew during the run, not only at the
    // start.
    Move(ball, {-10, 0});
    Step(60);
    EXPECT_LT(body->velocity().x, -0.5f);
}

TEST_F(MonsterFollowTest, StayingTwoAndAHalfSecondsInsideCostsSixty) {
    follower.m_force = 0;  // both stand still: the ball inside the trigger, clear of the body
    Move(ball, {1.1f, 0});
    Step();
    EXPECT_EQ(MainModel::health, 80);  // on entry
    engine.RunSeconds(0.9f);
    EXPECT_EQ(MainModel::health, 80);
    // 2.5 s after entry: 20 at once and 20 each at 1 s and 2 s leave 100 - 60 = 40.
    engine.RunSeconds(1.6f);
    EXPECT_EQ(MainModel::health, 40);  // and after each full second

    Move(ball, {5, 0});  // leaving stops the timer
    // This runs past the 3 s mark of the first stay, where a timer still running would have cost
    // another 20.
    engine.RunSeconds(0.9f);
    Move(ball, {1.1f, 0});
    Step();
    EXPECT_EQ(MainModel::health, 20);  // a new entry
    Move(ball, {5, 0});
    engine.RunSeconds(3);
    EXPECT_EQ(MainModel::health, 20);
}

TEST_F(MonsterFollowTest, PressesPlatesByItsTag) {
    std::vector<std::tuple<std::string, bool>> triggers;
    Record(GameController::triggerEvent, triggers);
    follower.m_force = 0;
    Build<Component>("ObjectSwitchPress", {0, -1}, [](Component& plate) {
        auto* press = dynamic_cast<ObjectSwitchPress*>(&plate);
        // ASSERT_TRUE leaves only the lambda; the test itself goes on.
        ASSERT_TRUE(press);
        press->m_key = "gate";
    });
    Step(2);
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers[0], std::make_tuple(std::string("gate"), true));
    Move(follower.gameObject(), {6, 0});
    Step(2);
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[1], std::make_tuple(std::string("gate"), false));
}

TEST_F(MonsterFollowTest, IsARiderThatResetsToItsHomeParent) {
    Step();
    GameObject& carrier = scene().CreateObject("carrier");
    Move(carrier, {0, -2});
    follower.transform().SetParent(&carrier.transform(), true);
    follower.transform().SetLocalScale({2, 2, 1});
    IRider* rider = follower.gameObject().GetComponent<IRider>();
    ASSERT_EQ(rider, &follower);
    rider->Reset();
    EXPECT_EQ(follower.transform().parent(), &level.transform());
    EXPECT_EQ(follower.transform().localScale(), Vector3::One());
}

}  // namespace
}  // namespace bopli
