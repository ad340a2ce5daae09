/*
 * Checks the timing and the damage of the mace, the saw and the hanging monster. Each is built
 * alone and run on the simulated clock, and the ball is placed in its way at a chosen moment so
 * that the loss shows in the shared health value. The mace needs ground beneath it to move at all,
 * so tests of its cycle lay the ground before building it.
 */
#include <gtest/gtest.h>

#include "ObjectTestWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/objects/LineSprite.h"
#include "game/objects/ObjectMace.h"
#include "game/objects/ObjectMonsterMoveUpDown.h"
#include "game/objects/ObjectSaw.h"

namespace bopli {
namespace {

class HazardsTest : public test::ObjectTestWorld {
protected:
    HazardsTest() { Record(GameController::shakeCameraEvent, shakes); }

    // The box is 1 high, so its centre goes half a unit below the wanted top.
    void Ground(float top) {
        GameObject& ground = scene().CreateObject("ground");
        ground.SetTag(GameConstant::TAG_GROUND);
        ground.SetLayer(Layers::Ground);
        Move(ground, {0, top - 0.5f});
        ground.AddComponent<BoxCollider2D>().SetSize({20, 1});
    }

    // Parked well away from the hazards, so health changes only after a test moves it.
    GameObject& ball = Ball({30, 30});
    std::vector<std::tuple<>> shakes;
};

TEST_F(HazardsTest, MaceWithoutGroundBelowNeverMovesOrSounds) {
    auto& mace = Build<ObjectMace>("ObjectMace", {0, 10});
    const Vector3 rest = mace.m_body->transform().position();
    // Longer than a full eight-second cycle, so a mace that was going to drop would have done so.
    engine.RunSeconds(10);
    EXPECT_EQ(mace.m_body->transform().position(), rest);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FALSE(mace.m_tween);
}

// Parameter: the ball waits inside the mace's zone.
class MaceCycleTest : public HazardsTest, public ::testing::WithParamInterface<bool> {};

// The cycle is rest 0 to 2 s, drop 2 to 4, rest 4 to 6, rise 6 to 8. The runs add up to checks at
// about 2.1, 4.1, 8.1, 9.9 and 12.1 s: dropping, landed, back up, still resting, and landed again.
TEST_P(MaceCycleTest, DropsThudsRestsAndRisesEveryEightSeconds) {
    const bool inZone = GetParam();
    Ground(0);
    auto& mace = Build<ObjectMace>("ObjectMace", {0, 8});
    const float restY = mace.m_body->transform().position().y;
    const Vector2 waiting = inZone ? Vector2{2.5f, 1} : Vector2{8, 1};
    Move(ball, waiting);
    engine.RunSeconds(2.1f);  // resting 2 s, then dropping with the chain sound
    // 0.1 s into a 2 s drop is t 0.05, and its fifth power is about 0.0000003 of the way.
    EXPECT_GT(mace.m_body->transform().position().y, restY - 0.1f);  // in-quint: slow at first
    ASSERT_TRUE(mace.m_sound);
    EXPECT_EQ(LastSound(GameConstant::AUDIO_OBJECT_DOOR_SWITCH)->loop, true);
    EXPECT_FLOAT_EQ(LastSound(GameConstant::AUDIO_OBJECT_DOOR_SWITCH)->distance, 3);
    EXPECT_TRUE(shakes.empty());

    engine.RunSeconds(2);  // landed at 4 s
    EXPECT_NEAR(mace.m_body->transform().position().y, 0, 1e-4f);
    // The head went from restY down to 0, so the chain is now as long as that drop.
    EXPECT_NEAR(mace.m_line->size.y, restY, 1e-3f);
    EXPECT_FALSE(mace.m_sound);
    EXPECT_EQ(shakes.size(), inZone ? 1u : 0u);
    ASSERT_EQ(CountSounds(GameConstant::AUDIO_OBJECT_MACE), 1);
    EXPECT_NEAR(LastSound(GameConstant::AUDIO_OBJECT_MACE)->position.y, 0, 1e-4f);

    Move(ball, {0, 0.5f});  // under the head
    Step();
    // One touch costs 20 of 100.
    EXPECT_EQ(MainModel::health, 80);
    Move(ball, waiting);
    engine.RunSeconds(4);  // rested 2 s, rose 2 s
    EXPECT_NEAR(mace.m_body->transform().position().y, restY, 1e-3f);
    engine.RunSeconds(1.8f);
    EXPECT_NEAR(mace.m_body->transform().position().y, restY, 1e-3f);
    engine.RunSeconds(2.2f);  // the second drop
    EXPECT_NEAR(mace.m_body->transform().position().y, 0, 1e-4f);
    EXPECT_EQ(shakes.size(), inZone ? 2u : 0u);
    EXPECT_EQ(mace.GetDamage(), 20);
}

INSTANTIATE_TEST_SUITE_P(Ball, MaceCycleTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InZone" : "Away"; });

TEST_F(HazardsTest, SawBladeHurtsByTheSawsDamage) {
    auto& saw = Build<ObjectSaw>("ObjectSaw", {0, 0}, [](ObjectSaw& s) {
        s.m_healthReduce = 35;
        // The blade is met around the path point, while the saw's own transform stays at the
        // origin.
        s.m_path = {{4, 0, 0}};
    });
    Move(ball, {4.5f, 0});
    Step(2);
    EXPECT_EQ(saw.transform().position().xy(), (Vector2{0, 0}));
    EXPECT_EQ(MainModel::health, 65);
}

TEST_F(HazardsTest, HangingMonsterLetsItsThreadDownAndHurts) {
    auto& hanging = Build<ObjectMonsterMoveUpDown>("ObjectMonsterMoveUpDown", {0, 0});
    engine.RunSeconds(4);  // all the way down
    EXPECT_NEAR(hanging.m_monster->transform().localPosition().y, -11, 1e-3f);
    // The thread is as long as the monster is far below its anchor, 11 at the bottom and about 1
    // at the top.
    EXPECT_NEAR(hanging.m_line->size.y, 11, 1e-3f);
    Move(ball, {0, -11.2f});
    Step();
    EXPECT_EQ(MainModel::health, 80);
    engine.RunSeconds(4);  // back up
    EXPECT_NEAR(hanging.m_line->size.y, 1, 0.1f);
}

// Out-quad: fast at first, slowing to a stop at the bottom; 1 - (1 - t)^2 of the range.
TEST_F(HazardsTest, HangingMonsterEasesOutOnItsWayDown) {
    auto& hanging = Build<ObjectMonsterMoveUpDown>("ObjectMonsterMoveUpDown", {0, 0});
    Step();  // started
    // Measured after the first step, so distances count from where the descent begins.
    const float top = hanging.m_monster->transform().localPosition().y;
    for (const float t : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(t);
        // Each pass adds a quarter of the move time, so the runs add up to t. The expected shares
        // of the range are 0.4375, 0.75 and 0.9375.
        engine.RunSeconds(hanging.m_moveTime * 0.25f);
        const float down = top - hanging.m_monster->transform().localPosition().y;
        EXPECT_NEAR(down, hanging.m_range * (1 - (1 - t) * (1 - t)), 0.1f);
    }
}

}  // namespace
}  // namespace bopli
