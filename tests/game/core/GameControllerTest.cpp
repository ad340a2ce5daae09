/*
 * Drives the static GameController through a level's life: points, damage, hearts, completion,
 * failure, quitting and door keys. The fixture replaces the real scenes with builders that only
 * count their runs, and it records the controller's events in vectors. Tests call Init or
 * LevelReady, feed in game events, then compare the records and the state in MainModel. Scene
 * changes need engine frames to take effect, so build counts are read after RunFrames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"

namespace bopli {
namespace {

// A level scene that counts its builds, with the hub's events recorded.
class GameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is swapped for one in memory before the model is reset and loaded, so that the
        // load starts from empty preferences.
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
        MainModel::LoadUserInfo();  // a fresh installation, booted
        engine.scenes().Register("Level", [this](Scene& scene) {
            // The builder reads stars each time it runs, so a test sets the number first and then
            // loads the scene again.
            ++levelBuilds;
            for (int i = 0; i < stars; ++i)
                scene.CreateObject("star").SetTag(GameConstant::TAG_STAR);
        });
        engine.scenes().Register("Home", [this](Scene&) { ++homeBuilds; });
        // Lives in the persistent scene, so the manager outlasts the level and home loads that the
        // tests cause.
        GameObject& manager = engine.scenes().persistentScene().CreateObject("assets");
        AssetBundle main, level;
        main.AddScene("scenes/Home.scene");
        level.AddScene("scenes/Level.scene");
        manager.AddComponent<GameAssetManager>().SetBundles(main, level, AssetBundle{});
        engine.scenes().LoadScene("Level");
        engine.RunFrames(1);
        // Drops the build made by the fixture itself, so the count covers only reloads that a test
        // causes.
        levelBuilds = 0;

        Track(GameController::ballHurtEvent, hurts);
        Track(GameController::reviveEvent, revives);
        Track(GameController::updateHealthEvent, healths);
        Track(GameController::updatePointEvent, points);
        Track(GameController::loadSavePointEvent, savePoints);
    }
    // The events are static and outlive the fixture, while the handlers refer to its vectors. They
    // must be removed before those vectors are destroyed.
    void TearDown() override {
        for (auto& remove : cleanupTokens)
            remove();
    }
    template <typename T>
    void Track(Event<T>& event, std::vector<T>& into) {
        // Keeps a reference to the vector, so whatever is passed in must live until TearDown.
        auto token = event.Add([&into](T v) { into.push_back(v); });
        cleanupTokens.push_back([&event, token] { event.Remove(token); });
    }

    Engine engine;
    int stars = 0;
    int levelBuilds = 0;
    int homeBuilds = 0;
    std::vector<bool> hurts;
    std::vector<int> revives;
    std::vector<float> healths;
    std::vector<int> points;
    std::vector<std::optional<Vector2>> savePoints;
    std::vector<std::function<void()>> cleanupTokens;
};

TEST_F(GameControllerTest, PointTotalIsTheStarCountOrOneHundred) {
    stars = 3;
    engine.scenes().LoadScene("Level");
    engine.RunFrames(1);
    GameController::LevelReady();
    EXPECT_EQ(MainModel::remainPoint, 3);
    // Taking one of the three points announces what is left, so the record reads 3 and then 2.
    GameController::UpdatePoint(1);
    EXPECT_EQ(points, (std::vector<int>{3, 2}));

    stars = 0;
    engine.scenes().LoadScene("Level");
    engine.RunFrames(1);
    GameController::LevelReady();
    // A level without stars falls back to a total of 100.
    EXPECT_EQ(MainModel::remainPoint, 100);
}

TEST_F(GameControllerTest, FiveHitsKillAndTheSixthIsIgnored) {
    GameController::Init();
    for (int i = 0; i < 6; ++i)
        GameController::UpdateHealth(-20);
    // Health goes 100, 80, 60, 40, 20, 0. The flag is true only for the hit that kills, and the
    // sixth call adds no entry.
    EXPECT_EQ(hurts, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(MainModel::health, 0);
    ASSERT_EQ(healths.size(), 6u);  // Init's full bar, then five hits
    // The event carries a fraction of full health: entry 0 is 1.0, and two hits of 20 leave 0.6 at
    // entry 2.
    EXPECT_FLOAT_EQ(healths[2], 0.6f);
}

TEST_F(GameControllerTest, DeathWithHeartsRevivesAtTheSavePointKeepingCoins) {
    MainModel::totalHeart = 2;
    GameController::Init();
    GameController::UpdateCoin(4);
    GameController::SavePoint({12, 3});
    for (int i = 0; i < 5; ++i)
        GameController::UpdateHealth(-20);
    GameController::RestartLevel();
    EXPECT_EQ(MainModel::totalHeart, 1);
    EXPECT_EQ(MainModel::health, 100);
    EXPECT_EQ(MainModel::levelCoin, 4);
    ASSERT_EQ(savePoints.size(), 1u);
    EXPECT_EQ(*savePoints[0], (Vector2{12, 3}));
    // Gives a queued reload time to happen, so that a count of zero proves the revive kept the
    // level as it was.
    engine.RunFrames(2);
    EXPECT_EQ(levelBuilds, 0);
}

TEST_F(GameControllerTest, DeathWithHeartsAndNoSavePointReloadsTheLevel) {
    MainModel::totalHeart = 2;
    GameController::Init();
    GameController::UpdateHealth(-100);
    GameController::RestartLevel();
    engine.RunFrames(1);
    EXPECT_EQ(MainModel::totalHeart, 1);
    EXPECT_EQ(levelBuilds, 1);
    // Without a save point the heart is still spent, but the level is built again and no position
    // is announced.
    EXPECT_TRUE(savePoints.empty());
}

TEST_F(GameControllerTest, DeathWithoutHeartsOffersTheRevive) {
    GameController::Init();
    GameController::UpdateHealth(-100);
    GameController::RestartLevel();
    EXPECT_EQ(revives, std::vector<int>{10});
    EXPECT_EQ(MainModel::totalHeart, 0);
}

TEST_F(GameControllerTest, CompletionBanksCoinsAndKeysOnce) {
    MainModel::totalCoin = 100;
    MainModel::keyQuantity = 2;
    MainModel::SaveMapLevel(3);  // playing map level 4
    GameController::Init();
    for (int i = 0; i < 7; ++i)
        GameController::UpdateCoin(1);
    GameController::UpdateKeyTreasure(1);
    MainModel::SaveMapLevel(4);  // the finish advances the map level
    GameController::CompleteLevel();
    // The second call must change nothing. Banking twice would bring the coins to 170 and the keys
    // to 4.
    GameController::CompleteLevel();
    // The getter gives one more than the saved number: 4 was saved, so the map level is 5.
    EXPECT_EQ(MainModel::GetMapLevel(), 5);
    ASSERT_TRUE(MainModel::levelResult.has_value());
    EXPECT_TRUE(MainModel::levelResult->isComplete);
    EXPECT_EQ(MainModel::levelResult->mapLevel, 5);
    EXPECT_EQ(MainModel::levelResult->coin, 7);
    EXPECT_EQ(MainModel::levelResult->oldCoin, 100);
    // The result lists the 7 coins picked up, but the bank grows by 35, from 100 to 135.
    EXPECT_EQ(MainModel::totalCoin, 135);
    EXPECT_EQ(MainModel::keyQuantity, 3);
    EXPECT_EQ(Preferences::Store().GetInt(GameConstant::PLAYER_PREF_USER_COIN), 135);
    engine.RunFrames(2);
    EXPECT_EQ(homeBuilds, 1);
}

TEST_F(GameControllerTest, ARescueSkinFollowsOnlyALevelThatHeldATrappedBall) {
    // The skin is tied to level 4, the one being played, although the map level has moved on to 5
    // by the time the skin is looked up.
    MainModel::storeConfig = R"({"rescue_skins": [{"skin": 40, "level": 4}]})";
    struct Case {
        const char* level;
        std::vector<TargetType> targets;  // announced by the level's objects as they start
        bool complete;
        int skin;
    };
    const Case cases[] = {
        {"stars only", {TargetType::Star, TargetType::Star}, true, -1},
        {"a trapped ball", {TargetType::Ball}, true, 40},
        {"a trapped ball and stars", {TargetType::Ball, TargetType::Star}, true, 40},
        {"a trapped ball, failed", {TargetType::Ball}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MainModel::SaveMapLevel(3);  // playing map level 4
        // Starts each case with a new result, so a trapped ball from the case before cannot carry
        // over into the next.
        GameController::Init();
        for (TargetType target : c.targets)
            GameController::UpdateTarget(target);
        if (c.complete) {
            MainModel::SaveMapLevel(4);  // the finish advances the map level
            GameController::CompleteLevel();
        } else {
            GameController::FailLevel();
        }
        // -1 means that no skin is unlocked, which the last case expects because failing the level
        // outweighs the ball it held.
        EXPECT_EQ(MainModel::GetUnlockRescueSkin(), c.skin);
    }
    // The next level starts afresh.
    GameController::Init();
    EXPECT_FALSE(MainModel::levelResult->trappedBall);
}

TEST_F(GameControllerTest, FinishingTheFirstLevelOpensTheNextWithoutBanking) {
    GameController::Init();
    GameController::UpdateCoin(5);
    // Saving 0 makes the map level 1, the case in which completion goes straight on to another
    // level and the 5 coins stay out of the total.
    MainModel::SaveMapLevel(0);
    GameController::CompleteLevel();
    EXPECT_EQ(MainModel::totalCoin, 0);
    engine.RunFrames(2);
    EXPECT_EQ(levelBuilds, 1);
    EXPECT_EQ(homeBuilds, 0);
}

TEST_F(GameControllerTest, FailureAndQuit) {
    MainModel::SaveMapLevel(5);
    GameController::Init();
    GameController::UpdateCoin(3);
    GameController::FailLevel();
    EXPECT_FALSE(MainModel::levelResult->isComplete);
    // The 3 coins picked up are lost on failure, so the result reports none.
    EXPECT_EQ(MainModel::levelResult->coin, 0);
    EXPECT_EQ(MainModel::levelResult->mapLevel, 6);

    GameController::QuitLevel();
    // Quitting clears the result that the failure left and then leads home.
    EXPECT_FALSE(MainModel::levelResult.has_value());
    engine.RunFrames(2);
    EXPECT_EQ(homeBuilds, 1);
}

TEST_F(GameControllerTest, DoorKeysAreCountedAndOnlyHeldKeysActivate) {
    std::vector<int> counts;
    std::vector<std::string> activated;
    auto countToken = GameController::keyPickupEvent.Add([&](int n) { counts.push_back(n); });
    auto activeToken = GameController::keyActiveEvent.Add(
        [&](std::string key, Vector2) { activated.push_back(key); });
    GameController::Init();
    GameController::PickupKey("red");
    GameController::PickupKey("red");
    GameController::ActiveKey("blue", {});
    GameController::ActiveKey("red", {});
    GameController::RemoveKey("red");
    // The two pickups announce 1 and 2, and the removal announces 1. Activating red adds no count,
    // so using a key does not take it away.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
    // Blue was never picked up, so activating it raises no event.
    EXPECT_EQ(activated, std::vector<std::string>{"red"});
    // The handlers refer to local vectors and the events are static, so both must go before the
    // test returns. The checks above are EXPECTs, which do not leave the function early.
    GameController::keyPickupEvent.Remove(countToken);
    GameController::keyActiveEvent.Remove(activeToken);
}

}  // namespace
}  // namespace bopli
