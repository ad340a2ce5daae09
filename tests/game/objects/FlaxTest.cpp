/*
 * Checks the spikes that hurt the ball: one that falls when the ball comes below it, and fixed
 * strips and pillars. The falling spike fits a trigger column to the ground on its first frame,
 * and the ball entering that column starts a delayed fall. Damage is read from the shared health,
 * 20 for each hit.
 */
#include <gtest/gtest.h>

#include "TerrainTestWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/objects/ObjecPillar.h"
#include "game/objects/ObjectFlax.h"
#include "game/objects/ObjectFlaxFall.h"

namespace bopli {
namespace {

using FlaxFallTest = test::TerrainTestWorld;

TEST_F(FlaxFallTest, TheColumnReachesTheGroundOrKeepsItsSizeWithoutOne) {
    auto& overGround = Build<ObjectFlaxFall>("ObjectFlaxFall", {0, 8});
    auto& overGap = Build<ObjectFlaxFall>("ObjectFlaxFall", {80, 8});  // the floor ends at 50
    // Read before the first step, because that is when the column is fitted.
    const Vector2 editorSize = overGap.m_bodyBox->size();
    const Vector2 editorOffset = overGap.m_bodyBox->offset();
    Step();
    EXPECT_NEAR(overGround.m_bodyBox->size().y, 8, 1e-4f);
    // The box hangs from the spike, so its centre lies half of the 8 units below it.
    EXPECT_NEAR(overGround.m_bodyBox->offset().y, -4, 1e-4f);
    EXPECT_EQ(overGap.m_bodyBox->size(), editorSize);
    EXPECT_EQ(overGap.m_bodyBox->offset(), editorOffset);
}

// Parameter: the ball stays under the spike.
class FlaxFallHitTest : public FlaxFallTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FlaxFallHitTest, FallsWhenTheBallPassesBelowAndBreaksOnWhatItMeets) {
    const bool ballStays = GetParam();
    // The reference turns false once the spike is destroyed, which is how the end of the test sees
    // it break.
    ObjectRef spike = &Build<ObjectFlaxFall>("ObjectFlaxFall", {0, 8}, [](ObjectFlaxFall& s) {
                           s.m_timeDelay = 0.2f;
                       }).gameObject();
    // The ball starts outside the column, so that placing it below is a fresh entry.
    PlayerBall({-5, kRadius});
    Place({0, kRadius});
    Step(2);
    auto* falling = spike->GetComponent<ObjectFlaxFall>();
    EXPECT_TRUE(falling->IsFall());
    EXPECT_FALSE(falling->m_bodyBox->enabled());
    if (!ballStays)
        Place({6, kRadius});
    // With the two frames above this makes about 0.18 s, still inside the 0.2 s delay.
    engine.RunSeconds(0.15f);
    EXPECT_NEAR(spike->transform().position().y, 8, 1e-4f);  // still waiting
    engine.RunSeconds(1.5f);
    EXPECT_FALSE(spike);
    // A ball that moved away keeps its 100 health, yet the spike is gone in both cases.
    EXPECT_EQ(MainModel::health, ballStays ? 80 : 100);
}

INSTANTIATE_TEST_SUITE_P(Ball, FlaxFallHitTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Below" : "Gone"; });

using SpikeTest = test::TerrainTestWorld;

TEST_F(SpikeTest, StripsAndPillarsHurtOnEveryEntryAndTheStripPushesOff) {
    auto& strip = Build<ObjectFlax>("ObjectFlax", {0, 0}, {}, {4, 0.5f});
    // The strip of width 4 is split into two halves of 2, the right one centred at 1.
    EXPECT_FLOAT_EQ(strip.m_left->size().x, 2);
    EXPECT_FLOAT_EQ(strip.m_right->transform().localPosition().x, 1);
    Build<ObjecPillar>("ObjecPillar", {10, 1.5f});
    // Above the right half, so the push has to go to the right and up.
    PlayerBall({1, 1});
    Step(3);
    EXPECT_EQ(MainModel::health, 80);
    EXPECT_GT(body->velocity().x, 0);  // off to the right
    EXPECT_GT(body->velocity().y, 0);
    Place({10.7f, 1.5f});
    Step(2);
    EXPECT_EQ(MainModel::health, 60);
}

}  // namespace
}  // namespace bopli
