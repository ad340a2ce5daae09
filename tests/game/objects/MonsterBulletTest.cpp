/*
 * Fires bullets from a turned shooter and follows them: their direction and speed, what they pass
 * through, what they burst on and how a burst bullet disappears. The fixture sets m_timeShoot to
 * 100 s, which keeps the shooter's own timer out of the way, so most flights are started by
 * calling Shoot; the attack test shortens the time to 2 s and lets the animation fire instead.
 * Bullets finds the shots in the scene by tag, and MainModel::health together with the recorded
 * health events shows whether the ball was hit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ObjectTestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "game/objects/ObjectMonsterFire.h"
#include "game/objects/ObjectMonsterFireBullet.h"

namespace bopli {
namespace {

// A shooter at the origin turned so that its muzzle points up-left, the ball far away.
class MonsterBulletTest : public test::ObjectTestWorld {
protected:
    MonsterBulletTest() { Record(GameController::updateHealthEvent, healths); }

    std::vector<ObjectMonsterFireBullet*> Bullets() {
        std::vector<ObjectMonsterFireBullet*> bullets;
        for (GameObject* object : scene().FindGameObjectsWithTag(GameConstant::TAG_BULLET)) {
            // The tag alone does not tell which kind of bullet it is, so objects without this
            // component are passed over.
            if (auto* bullet = object->GetComponent<ObjectMonsterFireBullet>())
                bullets.push_back(bullet);
        }
        return bullets;
    }
    // A static box of the tag on the flight line.
    GameObject& Obstacle(const char* tag, Vector2 at) {
        GameObject& box = scene().CreateObject(tag);
        box.SetTag(tag);
        box.SetLayer(Layers::Ground);
        Move(box, at);
        box.AddComponent<BoxCollider2D>().SetSize({1, 1});
        return box;
    }

    // Cosine of 45 degrees, which gives upLeft a length of 1, so that upLeft * 3 lies 3 units
    // away.
    static constexpr float kDiagonal = 0.70710678f;
    const Vector2 upLeft{-kDiagonal, kDiagonal};

    ObjectMonsterFire& shooter =
        Build<ObjectMonsterFire>("ObjectMonsterFire", {0, 0}, [](ObjectMonsterFire& fire) {
            // Unturned, the muzzle points left; 45 degrees clockwise make that up-left.
            fire.transform().SetLocalRotation(-45);
            fire.m_timeShoot = 100;
        });
    GameObject& ball = Ball({40, 40});
    std::vector<std::tuple<float>> healths;
};

class BulletFrameRateTest : public MonsterBulletTest, public ::testing::WithParamInterface<int> {};

TEST_P(BulletFrameRateTest, FliesStraightAlongTheMuzzleAtItsSpeed) {
    Step();
    const Vector2 muzzle = scene().Find("muzzle")->transform().position().xy();
    shooter.Shoot();
    ASSERT_EQ(Bullets().size(), 1u);
    ObjectMonsterFireBullet& bullet = *Bullets().front();
    EXPECT_EQ(bullet.m_damage, 20);
    EXPECT_FLOAT_EQ(bullet.m_bulletSpeed, 5);
    EXPECT_FLOAT_EQ(bullet.gameObject().GetComponent<PointEffector2D>()->forceMagnitude(), 200);

    // 30 frames of 1/30 s and 60 frames of 1/60 s both make one second, so the distance must be 5
    // units at either rate.
    const int fps = GetParam();
    for (int i = 0; i < fps; ++i)  // one second
        engine.Frame(1.0f / static_cast<float>(fps));
    const Vector2 flown = bullet.transform().position().xy() - muzzle;
    EXPECT_NEAR(flown.x, 5 * upLeft.x, 1e-3f);
    EXPECT_NEAR(flown.y, 5 * upLeft.y, 1e-3f);
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_OBJECT_ENEMI_SHOOT), 1);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, BulletFrameRateTest, ::testing::Values(30, 60));

TEST_F(MonsterBulletTest, PassesThroughStarsCoinsAndTriggersAndHurtsTheBallOnce) {
    // Puts the star at 2, the coin at 4, the zone at 6 and the ball at 10 units from the shooter.
    const Vector2 along = upLeft * 2;
    GameObject& star = Build("ObjectStar", along * 1).gameObject();
    GameObject& coin = Build("ObjectCoin", along * 2).gameObject();
    GameObject& other = Build("ObjectZoomCamera", along * 3).gameObject();
    Move(ball, along * 5);
    Step();
    shooter.Shoot();
    // The reference turns false once the object is destroyed, where a plain pointer would dangle.
    ObjectRef bullet = &Bullets().front()->gameObject();
    engine.RunSeconds(1.5f);  // 7.5 units: past the star, the coin and the zoom zone
    ASSERT_TRUE(bullet);
    EXPECT_FALSE(bullet->GetComponent<ObjectMonsterFireBullet>()->m_dead);
    EXPECT_TRUE(ObjectRef(&star) && ObjectRef(&coin) && ObjectRef(&other));
    EXPECT_EQ(MainModel::health, 100);

    engine.RunSeconds(0.5f);  // reaches the ball at 9 units
    ASSERT_TRUE(bullet);
    EXPECT_TRUE(bullet->GetComponent<ObjectMonsterFireBullet>()->m_dead);
    EXPECT_EQ(bullet->GetComponent<SkeletonAnimation>()->animationName(), "fx_enemi");
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_OBJECT_BULLET), 1);
    // The spent bullet stays to play its effect and then goes; the single health event shows that
    // it does not hurt again meanwhile.
    engine.RunSeconds(1);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(MainModel::health, 80);
    EXPECT_EQ(healths.size(), 1u);
}

TEST_F(MonsterBulletTest, BurstsOnGroundWallsAndBoxes) {
    for (const char* tag :
         {GameConstant::TAG_GROUND, GameConstant::TAG_WALL, GameConstant::TAG_OBJECT_BOX}) {
        SCOPED_TRACE(tag);
        GameObject& obstacle = Obstacle(tag, upLeft * 3);
        Step();
        shooter.Shoot();
        // The bullet of the previous pass is gone by now, so the last one in the list is the one
        // just fired.
        ObjectRef bullet = &Bullets().back()->gameObject();
        // Covers 2.25 units; the box's centre is 3 units from the shooter and its near corner 0.71
        // closer.
        engine.RunSeconds(0.45f);
        ASSERT_TRUE(bullet);
        EXPECT_TRUE(bullet->GetComponent<ObjectMonsterFireBullet>()->m_dead);
        const Vector2 stopped = bullet->transform().position().xy();
        engine.RunSeconds(0.05f);
        ASSERT_TRUE(bullet);
        EXPECT_EQ(bullet->transform().position().xy(), stopped);  // no longer moves
        engine.RunSeconds(0.5f);
        EXPECT_FALSE(bullet);
        // Clears the line before the next tag's box is put in the same place.
        GameObject::Destroy(&obstacle);
    }
    EXPECT_EQ(MainModel::health, 100);
}

TEST_F(MonsterBulletTest, FiresAtTheAttackEventAndRestsBetweenAttacks) {
    shooter.m_timeShoot = 2;
    auto* animation = shooter.gameObject().GetComponent<SkeletonAnimation>();
    engine.RunSeconds(1);
    EXPECT_EQ(animation->animationName(), "stand");
    engine.RunSeconds(1.2f);  // "attack" began at 2 s; its event is 0.45 s in
    EXPECT_EQ(animation->animationName(), "attack");
    EXPECT_TRUE(Bullets().empty());
    engine.RunSeconds(0.3f);
    EXPECT_EQ(Bullets().size(), 1u);
    engine.RunSeconds(0.5f);  // "attack" completed at 2.8 s: resting again
    EXPECT_EQ(animation->animationName(), "stand");
    // The clock ends at 5.5 s, past the second shot at 5.25 s, while the first bullet is still
    // flying and counted.
    engine.RunSeconds(2.5f);  // the second attack fires at 2.8 + 2 + 0.45
    EXPECT_EQ(Bullets().size(), 2u);
    EXPECT_EQ(shooter.GetDamage(), 20);
    EXPECT_FLOAT_EQ(shooter.GetBulletSpeed(), 5);
}

TEST_F(MonsterBulletTest, ResetStartsANewFlightFromWhereItIs) {
    Step();
    shooter.Shoot();
    ObjectMonsterFireBullet& bullet = *Bullets().front();
    engine.RunSeconds(0.5f);
    const Vector2 from = bullet.transform().position().xy();
    bullet.Reset({1, 0});  // to the right
    engine.RunSeconds(1);
    // Only the new direction counts: 5 units right in one second and nothing left of the upward
    // motion.
    const Vector2 flown = bullet.transform().position().xy() - from;
    EXPECT_NEAR(flown.x, 5, 1e-3f);
    EXPECT_NEAR(flown.y, 0, 1e-3f);
}

TEST_F(MonsterBulletTest, TouchingTheShooterHurts) {
    Move(ball, {0.2f, 0});
    Step();
    EXPECT_EQ(MainModel::health, 80);
}

}  // namespace
}  // namespace bopli
