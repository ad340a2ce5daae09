/*
 * Checks how the ball looks and behaves when it is hurt, killed, revived, finished, landing, given
 * a new skin or reset. The tests act through the static hub calls, GameController above all, step
 * the world by seconds or frames and then read the skeleton, the body and the effects in the
 * scene. The fixture adds a listener that notes when a revive was announced, which the death tests
 * wait for. Many waits sit just before and just after a moment at which something must change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"
#include "game/core/MainController.h"
#include "game/gameplay/EffectDead.h"
#include "game/gameplay/EffectJump.h"
#include "support/BallTestWorld.h"

namespace bopli {
namespace {

class PlayerTest : public test::BallTest {
protected:
    void SetUp() override {
        BallTest::SetUp();
        skeleton = ball->GetComponent<SkeletonAnimation>();
        revivedToken = GameController::loadSavePointEvent.Add(
            [this](std::optional<Vector2>) { revivedAt = Time::time(); });
    }
    // The listener captures this, and the event is static, so it has to go before the fixture
    // does.
    void TearDown() override {
        GameController::loadSavePointEvent.Remove(revivedToken);
        BallTest::TearDown();
    }

    const std::string& animation() const { return skeleton->animationName(); }
    bool magnetShown() const { return player->m_magnet->activeSelf(); }
    bool graphicShown() const { return skeleton->enabled(); }
    // Checks before each frame and once more at the end, so it runs no frame if the condition
    // already holds. At 60 frames a second, a limit of 3 runs at most 180 frames.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i)
            Frames(1);
        return done();
    }
    // Takes off exactly the health that is left, so it kills whatever damage came before.
    void Kill() {
        GameController::UpdateHealth(-MainModel::health);
        ASSERT_LE(MainModel::health, 0);
    }

    SkeletonAnimation* skeleton = nullptr;
    // Empty until the first revive; a later one overwrites the time.
    std::optional<float> revivedAt;
    Event<std::optional<Vector2>>::Token revivedToken = 0;
};

TEST_F(PlayerTest, StartsIdleInTheCurrentSkinWithTheMagnetHidden) {
    EXPECT_EQ(animation(), GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME);
    EXPECT_TRUE(skeleton->state().GetCurrent(0)->loop());
    EXPECT_EQ(skeleton->skinName(), "24");
    EXPECT_FALSE(magnetShown());
    EXPECT_EQ(player->m_magnet->tag(), GameConstant::TAG_MAGNET);
}

// The hits fall at 0 and 1.5 s. At 3.4 s the first hit's two seconds are long over but the
// second's last until 3.5 s, so the hurt look must still be there; at 3.6 s it must be gone.
TEST_F(PlayerTest, AHitDuringTheHurtLookRestartsItAndIdleReturnsTwoSecondsAfterTheLast) {
    GameController::UpdateHealth(-10);
    EXPECT_EQ(animation(), GameConstant::PLAYER_ANIMATION_HURT);
    Seconds(1.5f);
    GameController::UpdateHealth(-10);
    EXPECT_EQ(animation(), GameConstant::PLAYER_ANIMATION_HURT);
    EXPECT_EQ(skeleton->state().GetCurrent(0)->trackTime(), 0);  // played again from the start
    Seconds(1.9f);  // the first hit's timer would have ended by now
    EXPECT_EQ(animation(), GameConstant::PLAYER_ANIMATION_HURT);
    Seconds(0.2f);
    EXPECT_EQ(animation(), GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME);
}

// The effect ends at 0.8 s and the restart follows a second later, at about 1.8 s. The checks at
// 0.85, 1.7 and 1.9 s enclose both moments.
TEST_F(PlayerTest, DeathFreezesAndHidesTheBallAndRestartsOneSecondAfterTheEffect) {
    MainModel::totalHeart = 1;
    GameController::SavePoint({-10, 3});
    // Read before the kill, to compare the effect's place with where the ball was when it died.
    const Vector3 at = position();
    Kill();
    EXPECT_EQ(animation(), GameConstant::PLAYER_ANIMATION_HURT);
    EXPECT_FALSE(graphicShown());
    EXPECT_TRUE(controller->m_stop);
    auto* effect = scene().FindObjectOfType<EffectDead>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().localPosition(), at);

    Seconds(0.85f);  // the effect's animation lasts 0.8 s
    EXPECT_EQ(scene().FindObjectOfType<EffectDead>(), nullptr);  // it removed itself
    EXPECT_TRUE(inputController->m_stop);                        // the hub stopped the input
    Seconds(0.85f);
    EXPECT_FALSE(revivedAt);
    Seconds(0.2f);
    EXPECT_TRUE(revivedAt);
}

TEST_F(PlayerTest, AFatalHitHidesTheMagnetForGood) {
    MainModel::totalHeart = 1;
    GameController::SavePoint({-10, 3});
    GameController::ActiveMagnet();
    ASSERT_TRUE(magnetShown());
    Kill();
    EXPECT_FALSE(magnetShown());
    ASSERT_TRUE(RunUntil([&] { return revivedAt.has_value(); }, 3));
    // Goes past the one-second hang after the revive, so that a magnet brought back at its end
    // would be noticed too.
    Seconds(1.5f);
    EXPECT_FALSE(magnetShown());
}

TEST_F(PlayerTest, ARevivedBallHangsUprightAtTheSavePointForOneSecond) {
    MainModel::totalHeart = 1;
    GameController::SavePoint({-10, 3});
    // With the key down all the time, a ball that stays in place shows that input is ignored
    // during the hang, and its move afterwards needs no new press.
    Hold(Key::Right);  // rolling, and held through the revive
    Frames(20);
    // Makes sure that the ball really has turned; otherwise the upright check after the revive
    // would prove nothing.
    ASSERT_NE(ball->transform().localRotation(), 0);
    Kill();
    ASSERT_TRUE(RunUntil([&] { return revivedAt.has_value(); }, 3));
    EXPECT_EQ(ball->transform().localRotation(), 0);
    EXPECT_EQ(position(), (Vector3{-10, 3, 0}));
    EXPECT_TRUE(graphicShown());
    EXPECT_EQ(animation(), GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME);
    // Still hanging at 0.95 s and free at 1.05 s. Ten frames later it has both rolled right and
    // dropped below the save point.
    Seconds(0.95f);
    EXPECT_EQ(position(), (Vector3{-10, 3, 0}));
    Seconds(0.1f);
    EXPECT_FALSE(controller->m_stop);
    Frames(10);
    EXPECT_GT(position().x, -10);
    EXPECT_LT(position().y, 3);
}

// By 0.5 s the ball is at the target and upright. At 0.9 s the level is not yet complete, and by
// 1.05 s it is, with the ball shrunk to nothing.
TEST_F(PlayerTest, TheFinishMovesTurnsShrinksAndCompletesTheLevel) {
    Hold(Key::Right);  // the ball must not answer during the finish
    Frames(20);
    GameController::Finish({5, 2, 0});
    EXPECT_EQ(animation(), GameConstant::PLAYER_ANIMATION_LAUGH);
    Seconds(0.5f);
    EXPECT_NEAR(position().x, 5, 1e-4f);
    EXPECT_NEAR(position().y, 2, 1e-4f);
    EXPECT_NEAR(ball->transform().localRotation(), 0, 1e-3f);
    Seconds(0.4f);
    EXPECT_FALSE(MainModel::levelResult->isComplete);
    EXPECT_NEAR(position().x, 5, 1e-4f);
    Seconds(0.15f);
    EXPECT_TRUE(MainModel::levelResult->isComplete);
    EXPECT_EQ(ball->transform().localScale(), (Vector3{0, 0, 0}));
}

TEST_F(PlayerTest, LandingPuffsSitBelowTheCentreOrTheLowestContact) {
    Seconds(0.5f);  // the puff of the first landing has gone
    ASSERT_EQ(scene().FindObjectOfType<EffectJump>(), nullptr);
    struct Case {
        float floorTop;
        float puffY;
    };
    // Above 0 the ball's centre is the higher point; below 0 the contact is.
    for (const Case c : {Case{5, 5 + kRadius - 0.15f}, Case{-5, -5 - 0.15f}}) {
        // Each case gets its own x, far from the other's box, as the first step stays in the
        // scene.
        const float x = c.floorTop > 0 ? 500 : 600;
        // The box is 1 high and centred 0.5 below floorTop, so that its upper face lies at
        // floorTop.
        StaticBox("step", {x, c.floorTop - 0.5f}, {4, 1}, Layers::Ground, GameConstant::TAG_GROUND);
        Place({x, c.floorTop + 1.5f});
        ASSERT_TRUE(RunUntil([&] { return scene().FindObjectOfType<EffectJump>(); }, 1));
        const Vector3 puff = scene().FindObjectOfType<EffectJump>()->transform().position();
        EXPECT_NEAR(puff.x, x, 1e-3f) << "floor " << c.floorTop;
        EXPECT_NEAR(puff.y, c.puffY, 0.01f) << "floor " << c.floorTop;
        // Besides checking that the puff goes, this keeps the next search from finding the old
        // one.
        Seconds(0.5f);
        EXPECT_EQ(scene().FindObjectOfType<EffectJump>(), nullptr);
    }
}

TEST_F(PlayerTest, ContactsBesideTheBallMakeNoPuff) {
    // With the ground tag on the wall, only the side on which it is touched can be the reason for
    // the missing puff.
    scene().Find("wall")->SetTag(GameConstant::TAG_GROUND);
    Seconds(0.5f);
    // Starts 0.2 short of the wall and moves towards it at 5 units a second, so it arrives after
    // about 0.04 s, well within the 20 frames.
    Place({kWallLeft - kRadius - 0.2f, 15}, {5, 0});
    Frames(20);
    ASSERT_NEAR(position().x, kWallLeft - kRadius, 0.02f);  // it hit the wall
    EXPECT_EQ(scene().FindObjectOfType<EffectJump>(), nullptr);
}

TEST_F(PlayerTest, ANewSkinShowsAtOnceAndTheAnimationGoesOn) {
    Seconds(0.3f);
    const float time = skeleton->animationTime();
    MainController::SelectSkin(7);
    EXPECT_EQ(skeleton->skinName(), "7");
    EXPECT_EQ(animation(), GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME);
    // No frame runs between the two readings, so the times must match exactly; a restarted
    // animation would read 0.
    EXPECT_EQ(skeleton->animationTime(), time);
}

TEST_F(PlayerTest, ResetRestoresTheHomeParentTheScaleAndTheMoves) {
    GameObject& carrier = scene().CreateObject("carrier");
    ball->transform().SetParent(&carrier.transform());
    ball->transform().SetLocalScale({0.5f, 0.5f, 1});
    body->SetInterpolation(RigidbodyInterpolation2D::None);
    player->LockMove();
    Hold(Key::Right);
    Frames(10);
    // Shows that the lock holds against the pressed key, so that the speed after Reset can only
    // come from the lock being lifted.
    EXPECT_NEAR(velocity().x, 0, 1e-4f);

    player->Reset();
    EXPECT_EQ(ball->transform().parent(), nullptr);
    EXPECT_EQ(ball->transform().localScale(), Vector3::One());
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation2D::Interpolate);
    Frames(10);
    EXPECT_GT(velocity().x, 1);
}

TEST_F(PlayerTest, TheHubRevivesTheBallAtTheSavePointKeepingTheCoins) {
    GameController::Init();
    MainModel::totalHeart = 2;
    GameController::UpdateCoin(3);
    GameController::SavePoint({-20, 2});
    // From a health of 100 the first hit leaves 40 and the second is fatal. That costs one of the
    // two hearts, while the three coins remain.
    GameController::UpdateHealth(-60);
    GameController::UpdateHealth(-60);
    ASSERT_TRUE(RunUntil([&] { return revivedAt.has_value(); }, 3));
    EXPECT_EQ(MainModel::health, 100);
    EXPECT_EQ(MainModel::levelCoin, 3);
    EXPECT_EQ(MainModel::totalHeart, 1);
    EXPECT_EQ(position(), (Vector3{-20, 2, 0}));
    // Long enough for the one-second hang and the fall from height 2 to the ground, where the
    // centre rests at kRadius.
    Seconds(1.5f);
    EXPECT_EQ(state(), CharacterController2D::State::Ground);
    EXPECT_NEAR(position().y, kRadius, 0.02f);
    Hold(Key::Right);
    Frames(10);
    EXPECT_GT(velocity().x, 1);
}

}  // namespace
}  // namespace bopli
