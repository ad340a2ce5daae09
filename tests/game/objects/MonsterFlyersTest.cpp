/*
 * Checks how the flying monsters and the saw travel their paths, how a flyer hurts the ball, and
 * how a touch on its weak spot kills it. A kill is staged by moving the ball 0.6 above the spot
 * that WeakSpot returns and stepping once. Afterwards the tests watch what outlives the monster:
 * the EffectDead object and a bullet already fired.
 */
#include <gtest/gtest.h>

#include "ObjectTestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Effector2D.h"
#include "game/objects/ObjectMonsterFireBullet.h"
#include "game/objects/ObjectMonsterFly1.h"
#include "game/objects/ObjectMonsterFly2.h"
#include "game/objects/ObjectMonsterFly3.h"
#include "game/objects/ObjectSaw.h"

namespace bopli {
namespace {

class MonsterFlyersTest : public test::ObjectTestWorld {
protected:
    Vector2 WeakSpot(const Component& monster) {
        // The monster must have a child named weak-spot, as the result of Find is dereferenced at
        // once.
        return monster.transform().Find("weak-spot")->position().xy();
    }
    int CountBullets() {
        return static_cast<int>(scene().FindGameObjectsWithTag(GameConstant::TAG_BULLET).size());
    }

    GameObject& ball = Ball({30, 30});
};

TEST_F(MonsterFlyersTest, PathMoversStandOnASinglePointAndYoyoAlongMore) {
    const std::vector<Vector3> one{{3, 4, 0}};
    const std::vector<Vector3> two{{3, 4, 0}, {7, 4, 0}};
    auto place = [&](const std::string& className, const std::vector<Vector3>& path) {
        Component& mover = Build<Component>(className, {0, 0}, [&](Component& main) {
            // The cast to a reference throws std::bad_cast for a class that is no PathFollower, so
            // a wrong name cannot pass unnoticed.
            dynamic_cast<PathFollower&>(main).m_path = path;
        });
        // The saw's root stays put and its blade travels, so the blade is the part to watch.
        if (auto* saw = dynamic_cast<ObjectSaw*>(&mover))
            return &saw->m_saw->transform();
        return &mover.transform();
    };
    for (const char* className :
         {"ObjectMonsterFly1", "ObjectMonsterFly2", "ObjectMonsterFly3", "ObjectSaw"}) {
        SCOPED_TRACE(className);
        Transform* still = place(className, one);
        Transform* moving = place(className, two);
        Step();
        EXPECT_EQ(still->position().xy(), (Vector2{3, 4}));
        engine.RunSeconds(2);  // half a pass
        EXPECT_EQ(still->position().xy(), (Vector2{3, 4}));
        EXPECT_NEAR(moving->position().x, 5, 0.1f);
        engine.RunSeconds(2);  // at the end, then back
        EXPECT_NEAR(moving->position().x, 7, 0.1f);
        // A pass of 4 units takes 4 s, so three seconds into the way back x is 7 - 3 = 4.
        engine.RunSeconds(3);
        EXPECT_NEAR(moving->position().x, 4, 0.1f);
    }
}

TEST_F(MonsterFlyersTest, Fly1HurtsUntilItsWeakSpotKillsIt) {
    auto& fly = Build<ObjectMonsterFly1>("ObjectMonsterFly1", {0, 0});
    ObjectRef monster = &fly.gameObject();
    Move(ball, {0, -0.3f});
    Step();
    EXPECT_EQ(MainModel::health, 80);
    // Ends the first contact before the ball comes to the weak spot.
    Move(ball, {30, 30});
    Step();
    Move(ball, WeakSpot(fly) + Vector2{0, 0.6f});
    Step();
    EXPECT_TRUE(fly.IsDead());
    // The flyer turns harmless at once but exists until its dead animation has played.
    EXPECT_FALSE(fly.m_effector->enabled());
    EXPECT_FALSE(fly.m_body->activeSelf());
    EXPECT_EQ(fly.m_animation->animationName(), "dead");
    Move(ball, {0, -0.3f});
    Step();
    EXPECT_EQ(MainModel::health, 80);  // the dying flyer hurts no more
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(monster);
    EXPECT_TRUE(scene().Find("EffectDead"));
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_BALL_HURT_ENEMI), 1);
}

TEST_F(MonsterFlyersTest, Fly3KilledWhileAttackingGoesAtOnceAndItsBulletsFlyOn) {
    auto& fly = Build<ObjectMonsterFly3>("ObjectMonsterFly3", {0, 0},
                                         [](ObjectMonsterFly3& f) { f.m_timeShoot = 0.2f; });
    ObjectRef monster = &fly.gameObject();
    engine.RunSeconds(0.65f);  // "attack" from 0.2 s, its bullet at 0.6 s
    ASSERT_EQ(fly.m_animation->animationName(), "attack");
    ASSERT_EQ(CountBullets(), 1);
    GameObject* bullet = scene().FindWithTag(GameConstant::TAG_BULLET);
    const Vector2 firedAt = bullet->transform().position().xy();

    Move(ball, WeakSpot(fly) + Vector2{0, 0.6f});
    Step();
    // Unlike Fly1, it is gone within the step instead of playing an animation first.
    EXPECT_FALSE(monster);
    EXPECT_TRUE(scene().Find("EffectDead"));
    engine.RunSeconds(1);
    EXPECT_EQ(CountBullets(), 1);
    EXPECT_LT(bullet->transform().position().y, firedAt.y - 4);  // down at 5 units a second
    EXPECT_EQ(MainModel::health, 100);
}

}  // namespace
}  // namespace bopli
