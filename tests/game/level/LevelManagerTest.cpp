/*
 * Plays levels through the level scene in a running engine and checks which level is built, what
 * is saved, and what is drawn, heard or logged. A test edits the table of level texts, packs it
 * with InstallBundles, saves a map level and calls OpenLevel, which loads the scene and runs the
 * frame that starts the level. Edits to the table must come before InstallBundles, since the
 * bundles take the texts as they are then. Results are read from the built objects, from the
 * static state in MainModel and Preferences, and from the error lines that the log sink collects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/storage/Preferences.h"
#include "game/boot/BootScenes.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/MapConfig.h"
#include "game/level/LevelManager.h"
#include "game/render/BackgroundPainter.h"
#include "tests/support/EngineRun.h"

namespace bopli {
namespace {

using GC = GameConstant;
using testing::HasSubstr;

using test::kFramesPerSecond;

// A map whose objects layer holds the given objects (JSON, comma-separated).
std::string MapWith(const std::string& objects = "") {
    // The objects are pasted in unchanged between the brackets, so an empty string gives a valid
    // map with an empty object list.
    return R"({"type": "map", "orientation": "orthogonal", "width": 10, "height": 5,
               "tilewidth": 32, "tileheight": 32,
               "layers": [{"type": "objectgroup", "name": "objects", "objects": [)" +
           objects + "]}]}";
}

// A map in a world, with the objects given.
std::string LevelInWorld(const std::string& world, const std::string& objects = "") {
    return R"({"type": "map", "orientation": "orthogonal", "width": 10, "height": 5,
               "tilewidth": 32, "tileheight": 32,
               "properties": [{"name": "world", "type": "string", "value": ")" +
           world + R"("}],
               "layers": [{"type": "objectgroup", "name": "objects", "objects": [)" +
           objects + "]}]}";
}

// The level scene of the game over bundles made here: the default order 1, 2, 3, boss1 and the
// levels given (at first each of the four, empty).
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to take it out again before the fixture
        // is gone. Only errors are kept, because tests compare their exact number.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
        // The store is replaced before LoadUserInfo, so that the load meets empty preferences and
        // not those an earlier test has written.
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
        MainModel::LoadUserInfo();  // a fresh installation, booted
        MainModel::configLoaded = true;
        BootScenes::Register(engine.scenes());
        for (const char* name : {"1", "2", "3", "boss1"})
            levels[name] = MapWith();
        // The holder sits in the persistent scene, so the asset manager outlasts the scene loads
        // that a single test may repeat.
        GameObject& holder = engine.scenes().persistentScene().CreateObject("assets");
        m_assets = &holder.AddComponent<GameAssetManager>();
        m_assets->SetEnabled(false);  // never started: no boot
        m_loadedToken = GameController::levelLoadedEvent.Add([this] { ++levelsLoaded; });
    }
    void TearDown() override {
        GameController::levelLoadedEvent.Remove(m_loadedToken);
        Log::SetSink({});
    }

    // Gives the asset manager bundles with the levels as they are now.
    void InstallBundles() {
        AssetBundle main, scene, bundle;
        main.AddScene("scenes/Main.scene");
        scene.AddScene("scenes/Level.scene");
        // This list is the order used when there is no remote one. Its names lack the "level-"
        // prefix that the assets in the other bundle carry.
        scene.AddAsset("scene-data", R"({"levelsSortDefault": ["1", "2", "3", "boss1"]})");
        for (const auto& [name, text] : levels)
            bundle.AddAsset("level-" + name, text);
        m_assets->SetBundles(main, scene, bundle);
    }

    void SaveMapLevel(int mapLevel) {
        // The preference holds the last finished map level, one below the level to play: to play 7
        // it stores 6, and to play 0 it stores -1.
        Preferences::Store().SetInt(GC::PLAYER_PREF_MAP_LEVEL, mapLevel - 1);
    }

    // Opens the level scene and runs its first frame, in which the HUD starts the level. The
    // callback sees the level manager before that.
    void OpenLevel(const std::function<void(LevelManager&)>& setUp = {}) {
        engine.scenes().LoadScene(BootScenes::kLevel);
        // The requested scene becomes active during this frame, so Manager() can find the level
        // manager only after it.
        engine.RunFrames(1);
        if (setUp)
            setUp(*Manager());
        engine.RunFrames(1);
    }

    // Looked up on each call, because each OpenLevel loads the scene anew; a pointer kept from
    // before would belong to the old scene.
    LevelManager* Manager() { return engine.activeScene().FindObjectOfType<LevelManager>(); }

    // The asset name of the level built under the manager, or "" when none is.
    std::string Played() {
        LevelManager* manager = Manager();
        if (!manager)
            return "";
        for (Transform* child : manager->transform().children()) {
            // A destroyed child can still be in the list. Skipping it makes a level that was torn
            // down count as not built.
            if (!child->gameObject().isDestroyed())
                return child->gameObject().name();
        }
        return "";
    }

    Engine engine;
    std::map<std::string, std::string> levels;
    std::vector<std::string> errors;
    int levelsLoaded = 0;

private:
    GameAssetManager* m_assets = nullptr;
    Event<>::Token m_loadedToken = 0;
};

TEST_F(LevelManagerTest, PlacedSoundsFadeWithTheirDistanceFromTheCamerasViewOfTheLevel) {
    InstallBundles();
    OpenLevel();
    const Camera2D* camera = Camera2D::main();
    ASSERT_TRUE(camera);
    // Only x and y are taken from the camera, and the offsets below are measured in that plane.
    const Vector2 seen = camera->transform().position().xy();
    GameObject& sound = SoundManager::BuildAudioTemplate(engine.activeScene(), nullptr);
    auto* source = sound.GetComponent<AudioSource>();
    source->SetSpatialBlend(1);
    source->SetMaxDistance(10);
    const AudioSystem& audio = engine.System<AudioSystem>();
    struct Case {
        Vector2 offset;
        float volume;
    };
    // The volume falls in a straight line to zero at the maximum distance of 10. The offset (3, 4)
    // is 5 away, which gives 1 - 5/10 = 0.5; at 10 and beyond it stays at 0 and does not turn
    // negative.
    for (const Case& c :
         {Case{{0, 0}, 1}, Case{{3, 4}, 0.5f}, Case{{0, 10}, 0}, Case{{-30, 2}, 0}}) {
        sound.transform().SetPosition({seen.x + c.offset.x, seen.y + c.offset.y, 0});
        EXPECT_NEAR(audio.EffectiveVolumeOf(*source), c.volume, 1e-4f) << c.offset.x;
    }
}

TEST_F(LevelManagerTest, TheMapLevelPicksItsPlaceInTheOrder) {
    struct Case {
        int mapLevel;
        std::vector<std::string> remoteOrder;
        const char* played;
        int position;
    };
    // The first two passes run through the whole order, so with four levels map level 7 is
    // position 7 - 4 = 3. From map level 8 on, only positions 1 to 3 repeat: 8 gives 1, 10 gives 3
    // and 11 gives 1 again. With the remote order of two, map level 3 ends the second pass at
    // position 1.
    const Case cases[] = {
        {0, {}, "level-1", 0},
        {1, {}, "level-2", 1},
        {3, {}, "level-boss1", 3},
        {4, {}, "level-1", 0},  // the second pass starts from the first level
        {7, {}, "level-boss1", 3},
        {8, {}, "level-2", 1},  // later passes skip the first level
        {11, {}, "level-2", 1},
        {0, {"3", "1"}, "level-3", 0},  // a remote order replaces
                                        // the default
        {3, {"3", "1"}, "level-1", 1},
    };
    InstallBundles();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "map level " << c.mapLevel << ", remote order of " << c.remoteOrder.size());
        // Set in each round, also when empty, because opening a level fills an empty order with
        // the default and the value is static.
        MainModel::mapSortOrder = c.remoteOrder;
        SaveMapLevel(c.mapLevel);
        // The counter runs on over all the cases, so each one is compared with its own starting
        // value.
        const int loadedBefore = levelsLoaded;
        OpenLevel();
        EXPECT_EQ(Played(), c.played);
        EXPECT_EQ(levelsLoaded, loadedBefore + 1);
        EXPECT_EQ(MainModel::mapLevel, c.mapLevel);
        ASSERT_TRUE(MainModel::levelResult.has_value());
        EXPECT_EQ(MainModel::levelResult->realMapLevel, c.position);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelManagerTest, AnEmptyRemoteOrderBecomesTheDefault) {
    InstallBundles();
    OpenLevel();
    // The expected names are those of levelsSortDefault in the scene bundle; the test itself sets
    // no order.
    EXPECT_EQ(MainModel::mapSortOrder, (std::vector<std::string>{"1", "2", "3", "boss1"}));
}

TEST_F(LevelManagerTest, OffTheSavedProgressTheEditorsMapLevelIsPlayed) {
    InstallBundles();
    SaveMapLevel(1);
    OpenLevel([](LevelManager& manager) {
        // Without the cache the manager takes m_levelStart in place of the saved map level 1. Map
        // level 7 is position 3 of the order, the boss.
        manager.m_loadFromCache = false;
        manager.m_levelStart = 7;
    });
    EXPECT_EQ(Played(), "level-boss1");
    EXPECT_EQ(MainModel::mapLevel, 7);
}

TEST_F(LevelManagerTest, ASubstituteIsPlayedWhenItExistsElseTheLevelItself) {
    // Maps a name in the order to the name to try first. Map level 1 is position 1, level "2", so
    // "2b" is looked for; when it does not exist, level "2" is played and no error is logged.
    MainModel::testLevels = {{"2", "2b"}};
    SaveMapLevel(1);
    for (bool substituteExists : {true, false}) {
        SCOPED_TRACE(substituteExists ? "level-2b exists" : "no level-2b");
        if (substituteExists)
            levels["2b"] = MapWith();
        else
            levels.erase("2b");
        InstallBundles();
        OpenLevel();
        EXPECT_EQ(Played(), substituteExists ? "level-2b" : "level-2");
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelManagerTest, ALevelThatCannotBePlayedQuitsToTheHomeScreen) {
    struct Case {
        const char* name;
        std::optional<std::string> content;  // of level-2
        std::vector<std::string> logged;
    };
    // Each text is a part of one logged line, and the number of lines must match too. The last
    // case shows that both bad objects are reported, not just the first.
    const Case cases[] = {
        {"missing", std::nullopt, {"map level 1: no level \"2\""}},
        {"not a map", "{\"type\": \"map\",", {"level-2: not valid JSON"}},
        {"no world", LevelInWorld("lava"), {"level-2: world \"lava\" is not a world"}},
        {"unknown classes",
         MapWith(R"({"id": 1, "type": "Nope", "x": 0, "y": 0},
                    {"id": 2, "type": "Nope", "x": 0, "y": 0})"),
         {"level-2: object 1 (Nope)", "level-2: object 2 (Nope)"}},
    };
    SaveMapLevel(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Erased first, so that the case without content has no level "2" left over from the
        // table.
        levels.erase("2");
        if (c.content)
            levels["2"] = *c.content;
        InstallBundles();
        errors.clear();
        levelsLoaded = 0;
        OpenLevel();
        EXPECT_FALSE(MainModel::levelResult.has_value());
        EXPECT_EQ(levelsLoaded, 0);
        EXPECT_EQ(Played(), "");
        // Asserted, since the loop reads errors by the indexes of the expected list.
        ASSERT_EQ(errors.size(), c.logged.size());
        for (std::size_t i = 0; i < c.logged.size(); ++i)
            EXPECT_THAT(errors[i], HasSubstr(c.logged[i]));
        // The failed level leaves the level scene active at first; the change to the home screen
        // needs further frames.
        engine.RunFrames(2);
        EXPECT_EQ(engine.activeScene().name(), BootScenes::kMain);
    }
}

TEST_F(LevelManagerTest, TheLevelsWorldDrawsTheCamerasBackdropAndPlaysItsMusic) {
    levels["1"] = LevelInWorld("caves");
    InstallBundles();
    // The level without a world runs second, so it also shows that Caves does not linger from the
    // level before: the world falls back to Meadow.
    for (const auto& [mapLevel, world] :
         {std::pair{0, World::Caves}, std::pair{1, World::Meadow}}) {  // level 2 names none
        SCOPED_TRACE(mapLevel);
        SaveMapLevel(mapLevel);
        OpenLevel();
        EXPECT_EQ(MainModel::levelWorld, world);
        const Camera2D* camera = Camera2D::main();
        ASSERT_TRUE(camera);
        // The backdrop is searched for under the camera's own object, so a painter elsewhere in
        // the scene would not pass.
        const auto* backdrop = camera->gameObject().GetComponentInChildren<BackgroundPainter>();
        ASSERT_TRUE(backdrop);
        EXPECT_EQ(backdrop->m_world, world);
    }
}

TEST_F(LevelManagerTest, FinishingSavesTheMapLevelAndMovesTheBossMarkers) {
    InstallBundles();
    SaveMapLevel(7);
    OpenLevel();
    ASSERT_EQ(Played(), "level-boss1");
    // Map level 7 is itself a boss, so the marker names the level being played and not the boss
    // after it.
    EXPECT_EQ(MainModel::nexMapBoss, 7);

    GameController::Finish({5, 1, 0});
    // Finishing stores the level just played, and the map level to play next is one above the
    // stored value.
    EXPECT_EQ(Preferences::Store().GetInt(GC::PLAYER_PREF_MAP_LEVEL), 7);
    EXPECT_EQ(MainModel::GetMapLevel(), 8);
    EXPECT_EQ(MainModel::nexMapBoss, 10);  // 8 plays position 1; the boss is 2 further
    EXPECT_EQ(Preferences::Store().GetInt(GC::PLAYER_PREF_NEXT_MAP_BOSS), 10);

    // No map level is saved by hand here, so the level that opens depends on what Finish stored.
    OpenLevel();
    EXPECT_EQ(Played(), "level-2");
}

TEST_F(LevelManagerTest, FinishingOffTheSavedProgressSavesNothing) {
    InstallBundles();
    SaveMapLevel(7);
    OpenLevel([](LevelManager& manager) {
        manager.m_loadFromCache = false;
        manager.m_levelStart = 2;
    });
    ASSERT_EQ(Played(), "level-3");
    const int nextBoss = MainModel::nexMapBoss;
    GameController::Finish({5, 1, 0});
    // Still the 6 that SaveMapLevel(7) stored. Finishing map level 2 must neither lower the
    // progress nor move the boss marker.
    EXPECT_EQ(Preferences::Store().GetInt(GC::PLAYER_PREF_MAP_LEVEL), 6);
    EXPECT_EQ(MainModel::nexMapBoss, nextBoss);
}

TEST_F(LevelManagerTest, TheLevelsMapConfigTakesItsTimingFromTheMap) {
    // One property is typed float and the other int, and both must reach their fields. A third
    // time is left out to show that its default survives.
    levels["1"] = MapWith(R"({"id": 1, "type": "MapConfig", "x": 0, "y": 0, "point": true,
        "properties": [{"name": "m_waitFirstTime", "type": "float", "value": 5},
                       {"name": "m_visibleTime", "type": "int", "value": 3}]})");
    InstallBundles();
    OpenLevel();
    ASSERT_EQ(Played(), "level-1");
    MapConfig* config = Manager()->gameObject().GetComponentInChildren<MapConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->m_waitFirstTime, 5);
    EXPECT_EQ(config->m_visibleTime, 3);
    EXPECT_EQ(config->m_waitAfterFirstTime, 10);  // the default where the map sets none
}

// The HUD's iris opens on the ball for two seconds once the level is built.
TEST_F(LevelManagerTest, TheHudLetsPlayBeginTwoSecondsAfterTheLevelIsBuilt) {
    int readies = 0;
    const auto token = GameController::readyEvent.Add([&] { ++readies; });
    levels["1"] = MapWith(R"({"id": 1, "type": "Ball", "x": 64, "y": 64, "width": 32,
                              "height": 32})");
    InstallBundles();
    OpenLevel();
    EXPECT_EQ(levelsLoaded, 1);
    // Two frames short of two seconds, counted after the frames OpenLevel has run. Together with
    // the next two frames this brackets the moment at which the event is raised.
    engine.RunFrames(2 * kFramesPerSecond - 2);
    EXPECT_EQ(readies, 0);
    engine.RunFrames(2);
    EXPECT_EQ(readies, 1);
    // Two more seconds show that the event is raised once and does not repeat.
    engine.RunFrames(2 * kFramesPerSecond);
    EXPECT_EQ(readies, 1);
    // The event is static and the callback refers to a local counter, so it must be removed before
    // the test returns.
    GameController::readyEvent.Remove(token);
}

TEST_F(LevelManagerTest, OutsideTheBootTheHudOpensTheLoadingScene) {
    // Undoes what SetUp set, as if the level scene had been opened without the boot before it.
    MainModel::configLoaded = false;
    InstallBundles();
    OpenLevel();
    EXPECT_EQ(levelsLoaded, 0);
    EXPECT_EQ(Played(), "");
    // The HUD has asked for the loading scene in the frame before; it takes one more frame to
    // become active.
    engine.RunFrames(1);
    EXPECT_EQ(engine.activeScene().name(), BootScenes::kLoading);
}

}  // namespace
}  // namespace bopli
