#include <gtest/gtest.h>

#include "TerrainTestWorld.h"
#include "game/objects/ObjectIsland.h"

namespace bopli {

// Printed by failing expectations on positions.
inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

namespace {

constexpr float kTop = 3.5f;  // of a 4 x 1 island at y 3

class IslandTest : public test::TerrainTestWorld {
protected:
    ObjectIsland& Island(std::vector<Vector3> path) {
        return Build<ObjectIsland>("ObjectIsland", {-10, 3}, [&](ObjectIsland& island) {
            island.m_path = std::move(path);
            island.m_moveTime = 2;
            island.m_timeWait = 0.5f;
        });
    }
    // The ball dropped onto the island's top at x, after the island has started.
    void Land(float x) {
        PlayerBall({20, kRadius});
        Place({x, kTop + kRadius + 0.05f});
        Step(10);
    }
    Transform* BallParent() const { return ball->transform().parent(); }
};

TEST_F(IslandTest, WithOnePathPointItStaysThereAndCarriesTheBall) {
    ObjectIsland& island = Island({{2, 3, 0}});
    Land(2);
    EXPECT_EQ(BallParent(), &island.transform());
    engine.RunSeconds(3);
    EXPECT_EQ(island.transform().position(), (Vector3{2, 3, 0}));
    EXPECT_NEAR(BallPosition().x, 2, 0.05f);
    EXPECT_EQ(BallParent(), &island.transform());

    Place({20, kRadius});  // off it
    Step(2);
    EXPECT_EQ(BallParent(), &level.transform());
}

TEST_F(IslandTest, TravelsItsPathBackAndForthWithTheBallOnIt) {
    ObjectIsland& island = Island({{0, 3, 0}, {4, 3, 0}});
    Land(0);
    engine.RunSeconds(0.5f + 1 - 10 / 60.0f);  // the wait, then half the way
    EXPECT_NEAR(island.transform().position().x, 2, 0.05f);
    EXPECT_NEAR(BallPosition().x, 2, 0.1f);
    engine.RunSeconds(1 + 0.5f + 1);  // on to the end, the wait, half the way back
    EXPECT_NEAR(island.transform().position().x, 2, 0.05f);
    EXPECT_NEAR(BallPosition().x, 2, 0.1f);
    EXPECT_EQ(BallParent(), &island.transform());
}

// A round is 5 s: the wait, 2 s out, the wait, 2 s back. The third is the first again.
TEST_F(IslandTest, KeepsJourneyingRoundAfterRound) {
    ObjectIsland& island = Island({{0, 3, 0}, {4, 3, 0}});
    const auto x = [&] { return island.transform().position().x; };
    engine.RunSeconds(2 * 5 + 0.5f + 1);  // half way out
    EXPECT_NEAR(x(), 2, 0.05f);
    float before = x();
    Step();
    EXPECT_GT(x(), before) << "going out";
    engine.RunSeconds(1 + 0.5f + 1);  // half way back
    EXPECT_NEAR(x(), 2, 0.05f);
    before = x();
    Step();
    EXPECT_LT(x(), before) << "coming back";
}

TEST_F(IslandTest, LeavingSendsTheBallHomeEvenFromAnotherCarrier) {
    Island({{0, 3, 0}});
    Land(0);
    GameObject& other = scene().CreateObject("other carrier");
    ball->transform().SetParent(&other.transform(), true);
    Place({20, kRadius});
    Step(2);
    EXPECT_EQ(BallParent(), &level.transform());
}

}  // namespace
}  // namespace bopli
