/*
 * Checks the walking monster's two kinds of contact with the ball and its turning at walls. A ball
 * falling on it kills it and is thrown up unhurt, while a ball at its side loses health and leaves
 * it alive. The contact tests give the walker speed 0 so that it stays where the ball is sent; the
 * wall test gives it speed 5 and reads its direction after two steps.
 */
#include <gtest/gtest.h>

#include "ObjectTestWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/ObjectMonsterMoveFlat.h"

namespace bopli {
namespace {

class MonsterWalkerTest : public test::ObjectTestWorld {
protected:
    ObjectMonsterMoveFlat& Walker(float speed) {
        return Build<ObjectMonsterMoveFlat>("ObjectMonsterMoveFlat", {0, 0},
                                            [speed](auto& walker) { walker.m_speed = speed; });
    }
    // A static ground block of width 1 centred at x.
    GameObject& Wall(float x) {
        GameObject& wall = scene().CreateObject("wall");
        wall.SetTag(GameConstant::TAG_GROUND);
        wall.SetLayer(Layers::Ground);
        Move(wall, {x, 0});
        wall.AddComponent<BoxCollider2D>().SetSize({1, 3});
        return wall;
    }
};

TEST_F(MonsterWalkerTest, StompedFromAboveItDiesAndPushesTheBallUp) {
    ObjectMonsterMoveFlat& walker = Walker(0);
    ObjectRef monster = &walker.gameObject();
    GameObject& ball = Ball({0, 2});
    auto* ballBody = ball.GetComponent<Rigidbody2D>();
    ballBody->SetVelocity({0, -6});
    // Keeps the speed from just before the fatal step, because the contact itself changes it.
    float before = 0;
    // Runs for at most one second, so a ball that misses ends at the assertion below.
    for (int i = 0; i < 60 && !walker.m_dead; ++i) {
        before = ballBody->velocity().y;
        Step();
    }
    ASSERT_TRUE(walker.IsDead());
    Step();  // the push acts over the next step: 1000 N on a ball of 1 kg
    // 1000 N on 1 kg for 1/60 s add 16.7 to the speed; from a fall of -6 the ball must therefore
    // exceed -6 + 16.2 = 10.2.
    EXPECT_GT(ballBody->velocity().y - std::min(before, 0.0f), 1000 / 60.0f - 0.5f);
    EXPECT_EQ(MainModel::health, 100);
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_BALL_HURT_ENEMI), 1);
    // The body, collider and physics go off at the moment of death, while the object itself
    // remains until its animation ends.
    EXPECT_FALSE(walker.m_body->activeSelf());
    EXPECT_FALSE(walker.m_collider->enabled());
    EXPECT_FALSE(walker.m_rigidbody->simulated());

    engine.RunSeconds(0.5f);  // "dead" has played
    EXPECT_FALSE(monster);
    EXPECT_TRUE(scene().Find("EffectDead"));
}

TEST_F(MonsterWalkerTest, TouchedFromTheSideItHurtsAndLives) {
    ObjectMonsterMoveFlat& walker = Walker(0);
    GameObject& ball = Ball({-4, -0.1f});
    Step();
    Move(ball, {-1.15f, -0.1f});  // inside the side zone, clear of the body
    Step();
    EXPECT_EQ(MainModel::health, 80);
    EXPECT_FALSE(walker.IsDead());
    EXPECT_EQ(walker.GetDamage(), 20);
}

TEST_F(MonsterWalkerTest, TurnsWhereItsRaysMeetWalls) {
    struct Case {
        std::vector<float> walls;
        int direction;
    };
    const Case cases[] = {
        {{}, 1},              // starts to the right
        {{1.2f}, -1},         // a wall on the right
        {{-1.2f}, 1},         // a wall on the left
        {{-1.2f, 1.2f}, -1},  // closer walls on both sides: left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walls.size());
        std::vector<GameObject*> built;
        // A wall 1 wide centred at 1.2 has its near face at 0.7.
        for (float x : c.walls)
            built.push_back(&Wall(x));
        ObjectMonsterMoveFlat& walker = Walker(5);
        built.push_back(&walker.gameObject());
        Step(2);
        EXPECT_EQ(walker.m_direction, c.direction);
        EXPECT_FLOAT_EQ(walker.m_rigidbody->velocity().x, 5.0f * c.direction);
        for (GameObject* object : built)
            GameObject::Destroy(object);
        // Lets the old walls and walker go before the next case builds in the same place.
        Step();
    }
}

}  // namespace
}  // namespace bopli
