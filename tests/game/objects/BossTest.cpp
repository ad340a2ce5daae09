/*
 * Plays the two boss fights in a small object world and checks jumps, stuns, hits, contact damage
 * and death. The BossFight fixture sets health and remaining points to 100, builds a boss and
 * turns seconds into frames for the tests. Some tests wait through the opening after ReadyPlay,
 * while others start the stun routine directly to reach the weak spot sooner. The expected
 * positions and times rest on 60 steps a second and on the ball staying at (-12, -3) until it is
 * moved.
 */
#include <gtest/gtest.h>

#include "ObjectTestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/ObjectBoss1.h"
#include "game/objects/ObjectBoss2.h"
#include "game/objects/ObjectHome.h"
#include "game/objects/ObjectMonsterFireBullet.h"

namespace bopli {
namespace {

constexpr int kFps = 60;

// A boss at the origin, feet on y 0; the ball below its feet (out of its reach) unless a test
// moves it. Ready-play starts the fight at time 0 of the test.
template <typename Boss>
class BossFight : public test::ObjectTestWorld {
protected:
    // These are static and outlive a test, so each test sets them again and starts from 100
    // whatever the one before left.
    BossFight() {
        MainModel::health = 100;
        MainModel::remainPoint = 100;
    }

    // The setup runs as part of the build, and one frame passes before the boss is handed out. The
    // reference is valid only while the boss lives, which matters in the test that kills it.
    Boss& Spawn(const char* className, const std::function<void(Boss&)>& setup = {},
                Vector2 at = {}) {
        Boss& built = Build<Boss>(className, at, setup);
        Step();
        return built;
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting down: 0.55 s gives 33.5, so 33
    // steps, even if the float product falls just short of 33.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * kFps + 0.5f)); }
    // An empty string stands for a track without an entry, so a comparison fails plainly instead
    // of reading through null.
    static std::string Animation(const Boss& boss) {
        const auto entry = boss.m_animation->state().GetCurrent(0);
        return entry ? entry->name() : std::string();
    }
    float X(const Boss& boss) { return boss.transform().position().x; }
    // Drops the ball onto the middle of the boss's weak spot.
    void LandOnWeakSpot(const Boss& boss) {
        const Vector3 spot = boss.m_effectStun->transform().position();
        // From 0.8 above the spot at 4 units a second downwards, the ball covers that distance
        // within the 12 frames that follow, even before gravity adds to it.
        Move(ball, {spot.x, spot.y + 0.8f});
        ball.GetComponent<Rigidbody2D>()->SetVelocity({0, -4});
        Seconds(0.2f);
    }

    GameObject& ball = Ball({-12, -3});
};

using Boss1Fight = BossFight<ObjectBoss1>;
using Boss2Fight = BossFight<ObjectBoss2>;

TEST_F(Boss1Fight, JumpsThreeTimesAtAStandingBallFiveUnitsAtMostThenIsStunned) {
    ObjectBoss1& boss = Spawn("ObjectBoss1");
    EXPECT_FALSE(boss.m_effectStun->activeSelf());
    GameController::ReadyPlay();
    Seconds(2 + 1 + 0.5f);  // opening pause, pause, half the first jump
    EXPECT_EQ(Animation(boss), ObjectBoss1::ANIM_JUMP);
    EXPECT_GT(boss.transform().position().y, 2);
    // Now 4.05 s in: the jump began at 3 s, lasts one second and has just landed.
    Seconds(0.55f);
    EXPECT_NEAR(X(boss), -5, 1e-3f);
    // A round is a one-second pause and a one-second jump, so every further 2 s lands just after
    // the next touchdown.
    Seconds(2);
    EXPECT_NEAR(X(boss), -10, 1e-3f);
    EXPECT_FALSE(boss.m_effectStun->activeSelf());
    Seconds(2);
    EXPECT_NEAR(X(boss), -12, 1e-3f);  // nearer than 5: at the ball's x
    EXPECT_EQ(Animation(boss), ObjectBoss::ANIM_STUN);
    EXPECT_TRUE(boss.m_effectStun->activeSelf());
    Seconds(5);  // the stun ends with the next round
    EXPECT_FALSE(boss.m_effectStun->activeSelf());
    // A count of 1 after three jumps shows that the new round started counting afresh.
    EXPECT_EQ(boss.m_countJump, 1);
}

struct ContactCase {
    int healthRatio;  // 0: no boost taken
    bool taken;
    int cost;
};

class Boss1Contact : public Boss1Fight, public testing::WithParamInterface<ContactCase> {};

TEST_P(Boss1Contact, TouchingTheBossOutsideTheWeakSpotCostsItsDamage) {
    const ContactCase c = GetParam();
    ObjectBoss1& boss = Spawn("ObjectBoss1", [&](ObjectBoss1& b) {
        // Clearing the item first keeps the prefab's own values out of the case.
        b.m_itemHealth = {};
        b.m_itemHealth.ratio = c.healthRatio;
        b.m_itemHealth.active = true;
    });
    if (c.taken)
        GameController::UseBoostItem(&boss.m_itemHealth);
    Move(ball, {-1.5f, 0.6f});  // against its side
    Seconds(0.1f);
    // The cost is taken once, although six frames pass with the ball placed against the boss.
    EXPECT_EQ(MainModel::health, 100 - c.cost);
    EXPECT_EQ(boss.m_healthPoint, 100);
}

// The full damage is 50. Ratio 2 gives 25, ratio 3 gives 16 because the fraction is dropped, and
// ratio 0 leaves 50 even when the item has been used.
INSTANTIATE_TEST_SUITE_P(HealthBoosts, Boss1Contact,
                         testing::Values(ContactCase{0, false, 50}, ContactCase{2, true, 25},
                                         ContactCase{3, true, 16}, ContactCase{0, true, 50}));

TEST_F(Boss1Fight, ADamageBoostOfRatioTwoMakesThreeHitsKillItAndOpenTheHome) {
    ObjectHome& home = Build<ObjectHome>("ObjectHome", {30, 0});
    ObjectBoss1& boss = Spawn("ObjectBoss1", [](ObjectBoss1& b) { b.m_itemDamage.ratio = 2; });
    GameController::UseBoostItem(&boss.m_itemDamage);
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        // Each hit ends the stun, so every pass needs a new one; starting the routine directly
        // skips the jumps.
        boss.StartRoutine(boss.StartStun());
        Step();
        LandOnWeakSpot(boss);
        // Ratio 2 doubles the usual 20 to 40. The third hit leaves 100 - 120 = -20, so neither
        // value is held at 0.
        EXPECT_EQ(boss.m_healthPoint, 100 - 40 * hit);
        EXPECT_EQ(MainModel::remainPoint, 100 - 40 * hit);
        EXPECT_FALSE(boss.m_effectStun->activeSelf());
        EXPECT_EQ(MainModel::health, 100) << "the weak spot does not hurt the ball";
        // Taking the ball away makes the next landing a new contact.
        Move(ball, {-12, -3});
        Seconds(0.1f);
    }
    EXPECT_TRUE(boss.IsDead());
    EXPECT_TRUE(home.m_complete);
    EXPECT_EQ(Animation(boss), ObjectBoss::ANIM_DEAD);
    // The reference turns null when the object is destroyed, so it can be asked after the boss
    // itself may no longer be touched.
    const ObjectRef alive(&boss.gameObject());
    Seconds(1.1f);  // "dead" completes: the boss leaves its death effect
    EXPECT_FALSE(alive.get());
}

TEST_F(Boss1Fight, AHitBouncesTheBallAndASecondContactInTheSameStunDoesNothing) {
    ObjectBoss1& boss = Spawn("ObjectBoss1");
    boss.StartRoutine(boss.StartStun());
    Step();
    LandOnWeakSpot(boss);
    EXPECT_EQ(boss.m_healthPoint, 80);
    EXPECT_GT(ball.GetComponent<Rigidbody2D>()->velocity().y, 0) << "bounced off";
    EXPECT_EQ(Animation(boss), ObjectBoss::ANIM_HIT);
    // No new stun is started before this second landing, so the points must stay at 80.
    LandOnWeakSpot(boss);
    EXPECT_EQ(boss.m_healthPoint, 80);
    EXPECT_EQ(MainModel::remainPoint, 80);
}

TEST_F(Boss1Fight, TheBallsDeathFreezesItStandingForGood) {
    ObjectBoss1& boss = Spawn("ObjectBoss1");
    GameController::ReadyPlay();
    Seconds(3.5f);  // in the air
    GameController::UpdateHealth(-100);
    GameController::StopPlayer();
    EXPECT_EQ(Animation(boss), ObjectBoss::ANIM_IDLE);
    // Ten seconds would be room for several more rounds of pause and jump if the routine were
    // still running.
    Seconds(10);
    EXPECT_NEAR(X(boss), -5, 1e-3f) << "the jump lands, and no other follows";
    EXPECT_EQ(Animation(boss), ObjectBoss::ANIM_IDLE);
    EXPECT_FALSE(boss.m_effectStun->activeSelf());
}

TEST_F(Boss2Fight, ShowsItsMarkerHalfWayThroughTheJumpAtTheLandingThenFires) {
    ObjectBoss2& boss = Spawn("ObjectBoss2", {}, {0, 2});
    GameController::ReadyPlay();
    Seconds(2 + 1 + 1.9f);  // opening pause, pause, just before half the 4 s jump
    EXPECT_EQ(Animation(boss), ObjectBoss2::ANIM_JUMP);
    EXPECT_FALSE(boss.m_alert->activeSelf());
    // This crosses the middle of the jump, which began at 3 s and reaches half way at 5 s: the
    // checks sit at 4.9 s and 5.1 s.
    Seconds(0.2f);
    ASSERT_TRUE(boss.m_alert->activeSelf());
    const Vector3 marker = boss.m_alert->transform().position();
    EXPECT_NEAR(marker.x, -5, 1e-3f);
    EXPECT_NEAR(marker.y, 5, 1e-3f);
    EXPECT_EQ(boss.transform().localScale().x, 1) << "faces the ball on its left";
    // At 7.1 s the jump has just ended, so the marker is gone and the attack has begun.
    Seconds(2);
    EXPECT_FALSE(boss.m_alert->activeSelf());
    EXPECT_EQ(Animation(boss), ObjectBoss2::ANIM_ATTACK);
    Seconds(0.6f);
    const auto bullets = scene().FindGameObjectsWithTag(GameConstant::TAG_BULLET);
    // Stops the test here if there is no bullet, since the next line reads the first one.
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->GetComponent<ObjectMonsterFireBullet>()->m_damage, 50);
    Seconds(0.5f);
    EXPECT_EQ(Animation(boss), ObjectBoss::ANIM_STUN);
    EXPECT_TRUE(boss.m_effectStun->activeSelf());
}

}  // namespace
}  // namespace bopli
