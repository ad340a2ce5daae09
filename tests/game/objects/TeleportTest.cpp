#include <gtest/gtest.h>

#include <algorithm>

#include "TerrainTestWorld.h"
#include "game/level/PrefabParts.h"
#include "game/objects/ObjectMonsterFireBullet.h"
#include "game/objects/ObjectTeleport.h"

namespace bopli {
namespace {

constexpr float kTeleportHeight = 10;  // teleports in the air; the world has no gravity
constexpr Vector2 kEntry{6, 2};

bool Ignores(const ObjectTeleport& teleport, GameObject& object) {
    return std::count(teleport.m_ignoreObj.begin(), teleport.m_ignoreObj.end(), &object) > 0;
}

class TeleportTest : public test::TerrainTestWorld {
protected:
    TeleportTest() {
        engine.System<PhysicsWorld>().SetGravity({0, 0});
        PlayerBall({-3, kTeleportHeight});
    }
    ObjectTeleport& Teleport(Vector2 at, const char* privateKey, const char* publicKey,
                             float rotation = 0) {
        auto& teleport = Build<ObjectTeleport>("ObjectTeleport", at, [&](ObjectTeleport& t) {
            t.m_privateKey = privateKey;
            t.m_publicKey = publicKey;
        });
        teleport.transform().SetRotation(rotation);
        return teleport;
    }
    // Sends the ball at `velocity` into the teleport at x 0 and lets it come out of the one
    // at x 20; false if it was not sent.
    bool Send(Vector2 velocity) {
        Place({-1.5f, kTeleportHeight - 0.5f}, velocity);
        for (int frame = 0; frame < 60 && BallPosition().x < 10; ++frame)
            Step();
        Step(6);  // grown
        return BallPosition().x > 10;
    }
};

// Parameter: the exit's rotation; the ball comes out along the turned exit direction.
class TeleportExitTest : public TeleportTest, public ::testing::WithParamInterface<float> {};

TEST_P(TeleportExitTest, TheBallLeavesThePartnerAtItsEntrySpeedAlongTheExit) {
    const float rotation = GetParam();
    ObjectTeleport& entry = Teleport({0, kTeleportHeight}, "A", "B");
    ObjectTeleport& exit = Teleport({20, kTeleportHeight}, "B", "A", rotation);
    ASSERT_TRUE(Send(kEntry));
    const Vector2 d = exit.ExitDirection();
    EXPECT_NEAR(d.x, std::cos(rotation * kDegToRad), 1e-4f);
    EXPECT_NEAR(d.y, std::sin(rotation * kDegToRad), 1e-4f);
    EXPECT_NEAR(body->velocity().x, kEntry.Length() * d.x, 1e-3f);
    EXPECT_NEAR(body->velocity().y, kEntry.Length() * d.y, 1e-3f);
    EXPECT_EQ(ball->transform().localScale(), Vector3::One());
    EXPECT_TRUE(exit.m_growingObj.empty());
    EXPECT_FALSE(Ignores(entry, *ball));  // out of the entry's zone
}

INSTANTIATE_TEST_SUITE_P(Rotations, TeleportExitTest, ::testing::Values(0.0f, 90.0f),
                         [](const auto& info) { return info.param == 0 ? "Ahead" : "Up"; });

TEST_F(TeleportTest, ComesOutPushedByHalfItsWidthAndIsNotSentBackWhileInTheExitZone) {
    ObjectTeleport& entry = Teleport({0, kTeleportHeight}, "A", "B");
    ObjectTeleport& exit = Teleport({20, kTeleportHeight}, "B", "A");
    ASSERT_TRUE(Send({2, 0.5f}));  // slowly: still in the exit's zone once grown
    EXPECT_NEAR(BallPosition().x, 21.5f + 0.2f, 0.05f);
    EXPECT_TRUE(Ignores(exit, *ball));
    // Back into the exit's mouth while still in its zone: it stays.
    Place({21.3f, kTeleportHeight}, {-4, 0});
    engine.RunSeconds(0.25f);
    EXPECT_GT(BallPosition().x, 15);
    EXPECT_FALSE(Ignores(entry, *ball));

    // Once out of the zone, it may be sent again.
    Place({25, kTeleportHeight});
    Step(2);
    EXPECT_FALSE(Ignores(exit, *ball));
    Place({22.5f, kTeleportHeight}, {-6, 0});
    engine.RunSeconds(0.5f);
    EXPECT_LT(BallPosition().x, 5);
}

TEST_F(TeleportTest, WithoutAPartnerItOnlyMarksTheBallUntilItLeavesTheZone) {
    ObjectTeleport& lonely = Teleport({0, kTeleportHeight}, "A", "nobody");
    Place({-1.5f, kTeleportHeight - 0.5f}, kEntry);
    Step(10);
    EXPECT_TRUE(Ignores(lonely, *ball));
    EXPECT_NEAR(body->velocity().x, kEntry.x, 1e-3f);  // it flies on
    engine.RunSeconds(1);
    EXPECT_FALSE(Ignores(lonely, *ball));
    EXPECT_EQ(ball->transform().localScale(), Vector3::One());
}

TEST_F(TeleportTest, ABulletFliesOnFromThePartnersMouthAlongItsExitAtItsOwnSpeed) {
    Teleport({0, kTeleportHeight}, "A", "B");
    Teleport({20, kTeleportHeight}, "B", "A", 90);  // its exit points up, out of (20, 11)
    GameObject& shot = scene().CreateObject("bullet", &level);
    shot.SetTag(GameConstant::TAG_BULLET);
    shot.AddComponent<Rigidbody2D>().SetGravityScale(0);
    PrefabParts::TriggerCircle(shot, 0.2f);
    shot.SetLayer(Layers::Bullet);
    auto& bullet = shot.AddComponent<ObjectMonsterFireBullet>();
    Move(shot, {-2, kTeleportHeight});
    bullet.m_bulletSpeed = 5;
    bullet.Reset({1, 0});
    for (int frame = 0; frame < 60 && shot.transform().position().x < 10; ++frame)
        Step();
    ASSERT_GT(shot.transform().position().x, 10) << "not sent";
    EXPECT_EQ(bullet.m_direction, (Vector2{0, -1}));  // up, with y negated
    const float y = shot.transform().position().y;
    engine.RunSeconds(0.5f);
    EXPECT_NEAR(shot.transform().position().x, 20, 1e-3f);
    EXPECT_NEAR(shot.transform().position().y - y, 2.5f, 0.1f);
}

}  // namespace
}  // namespace bopli
