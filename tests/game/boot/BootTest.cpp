/*
 * Boots the game from the loading scene and checks where it ends up: the first level or the home
 * when everything loads, a stopped boot with the failing resource named when something is damaged.
 * The plain tests use in-memory preferences and look at the scene name, the completion count and
 * the bundle manager's load count. The damage cases work on a temporary copy of the built
 * resources and on a real store file, whose bytes are compared before and after the boot.
 * Settings, Preferences and MainModel are shared global state, so looping tests reset what they
 * depend on before each case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/AssetBundle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boot/LoadingScene.h"
#include "game/core/GameConstant.h"
#include "game/core/GameUtils.h"
#include "game/core/SoundManager.h"
#include "tests/game/boot/BootTestSupport.h"
#include "tests/support/EngineRun.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

namespace fs = std::filesystem;
using GC = GameConstant;
using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::StartsWith;

using test::kFramesPerSecond;

// Reads in binary mode, so that the comparisons made with the result are byte for byte. A file
// that cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Taken from the source content rather than written out here, so reordering the levels does not
// break the test. The at() calls throw on a missing key or an empty list, which fails the test at
// once.
std::string FirstLevelOfTheOrder() {
    const auto json =
        nlohmann::json::parse(ReadText(BOPLI_SOURCE_DIR "/content/scenes/level.json"));
    return json.at("levelsSortDefault").at(0).get<std::string>();
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed by the end of
// the statement and the boot that follows reads the complete text.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class BootTest : public test::BootFixture {
protected:
    // A negative mapLevel leaves the key unset instead of storing the number, which is how a
    // player who never played is represented. The other values are written in either case.
    void SaveProgress(int mapLevel) {
        KeyValueStore& prefs = Preferences::Store();
        if (mapLevel >= 0)
            prefs.SetInt(GC::PLAYER_PREF_MAP_LEVEL, mapLevel);
        prefs.SetInt(GC::PLAYER_PREF_USER_COIN, 1234);
        prefs.SetInt(GC::PLAYER_PREF_CURRENT_SKIN, 7);
        prefs.SetString(GC::PLAYER_PREF_UNLOCK_SKINS, "24,7");
        ASSERT_TRUE(prefs.Save());
    }
    void ExpectProgressUntouched(int mapLevel) {
        const KeyValueStore& prefs = Preferences::Store();
        // The fallback of -1 matches the value the cases use for "never played", so for a new
        // player this passes only while the boot has not stored a level of 0 or above.
        EXPECT_EQ(prefs.GetInt(GC::PLAYER_PREF_MAP_LEVEL, -1), mapLevel);
        EXPECT_EQ(prefs.GetInt(GC::PLAYER_PREF_USER_COIN), 1234);
        EXPECT_EQ(prefs.GetInt(GC::PLAYER_PREF_CURRENT_SKIN), 7);
        EXPECT_EQ(prefs.GetString(GC::PLAYER_PREF_UNLOCK_SKINS), "24,7");
        // SaveProgress never sets the hearts, so finding the key here would mean that the boot had
        // written a default into the player's store.
        EXPECT_FALSE(prefs.HasKey(GC::PLAYER_PREF_USER_HEART));
    }
    bool RunUntilScene(const std::string& name, int maxFrames = 20 * kFramesPerSecond) {
        return test::RunPacedUntil(
            engine, [&] { return SceneName() == name; }, maxFrames);
    }
    LoadingScene* Loading() { return engine.activeScene().FindObjectOfType<LoadingScene>(); }
};

// Three boots in one engine. A level opens directly only when the flag is set and no map level is
// saved: the third case has the flag as well, but its saved level 4 sends it to the home.
TEST_F(BootTest, OpensTheFirstLevelForANewPlayerOnlyIfAsked) {
    struct Case {
        const char* name;
        bool forcePlayBegin;
        int savedMapLevel;  // -1: never played
        const char* firstScene;
    };
    const Case cases[] = {
        {"new player, play at once", true, -1, BootScenes::kLevel},
        {"new player", false, -1, BootScenes::kMain},
        {"returning player", true, 4, BootScenes::kMain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::Use(KeyValueStore::InMemory());
        SaveProgress(c.savedMapLevel);
        MainModel::ResetToDefaults();
        MainModel::forcePlayBegin = c.forcePlayBegin;
        completions = 0;

        Boot();
        engine.RunFrames(1);
        ASSERT_EQ(SceneName(), BootScenes::kLoading);
        ASSERT_TRUE(RunUntilScene(c.firstScene)) << "still in " << SceneName();
        EXPECT_EQ(completions, 1);
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(failures.empty()) << failures.front();
        EXPECT_TRUE(MainModel::configLoaded);
        EXPECT_EQ(MainModel::storeConfig, ReadText(BOPLI_SOURCE_DIR "/content/store/store.json"));
        EXPECT_EQ(MainModel::currentSkin, 7);
        ExpectProgressUntouched(c.savedMapLevel);

        ASSERT_NE(GameAssetManager::api, nullptr);
        EXPECT_EQ(GameAssetManager::api->loadCount(), 3);
        const std::string first = FirstLevelOfTheOrder();
        const std::string* level = GameAssetManager::api->GetLevel(first);
        ASSERT_NE(level, nullptr) << first;
        EXPECT_EQ(*level,
                  ReadText(fs::path(BOPLI_SOURCE_DIR "/content/levels") / (first + ".tmj")));
        EXPECT_EQ(GameAssetManager::api->GetLevel("missing"), nullptr);

        // The manager survives the switch, and stays the one.
        GameObject::Destroy(&GameAssetManager::api->gameObject());
        // Destruction takes effect during a frame, so one has to run before the pointer is
        // checked. It also lets the next case boot with no manager left from this one.
        engine.RunFrames(1);
        EXPECT_EQ(GameAssetManager::api, nullptr);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The first bundle is held back for 5 s, longer than the bar's 3 s, so a bar that followed the
// loading would show up. Three seconds are 180 paced frames: after 90 the bar is at 90/180 = 0.5,
// after 179 at about 0.994, and after 180 at exactly 1. The home then still waits for the bundle,
// so it opens no earlier than 5 s.
TEST_F(BootTest, TheBarFillsInExactlyThreeSecondsWhateverTheLoadingTakes) {
    engine.AddSystem(std::make_unique<test::DelayedLoader>("bundles/scene-main", 5.0f));
    Boot();
    engine.RunFrames(2);  // the scene switch, then Start
    ASSERT_NE(Loading(), nullptr);
    // Points into the loading scene, so it is read only before the switch to the home.
    const ui::Slider& bar = *Loading()->m_process;
    EXPECT_EQ(bar.value(), 0.0f);

    test::RunPaced(engine, 90);
    EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);
    GameAssetManager::updateEvent.Raise(0.95f);  // reports do not move the bar
    EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);

    test::RunPaced(engine, 89);
    EXPECT_LT(bar.value(), 1.0f);
    EXPECT_GT(bar.value(), 0.99f);
    test::RunPaced(engine, 1);
    EXPECT_EQ(bar.value(), 1.0f);
    EXPECT_EQ(SceneName(), BootScenes::kLoading);

    ASSERT_TRUE(RunUntilScene(BootScenes::kMain));
    EXPECT_GE(Time::time(), 5.0f);
}

// Each round delays one bundle by 4 s and stops just before that, at 3.98 s. The bar's 3 s are
// over by then, so only the missing bundle can be holding the boot. As the bundles load in order,
// the count equals the position of the delayed one: with "bundles/levels" held back, two are
// already loaded.
TEST_F(BootTest, TheHomeSceneOpensOnlyOnceAllThreeBundlesAreBuilt) {
    struct Case {
        const char* delayed;
        int decryptedBeforeIt;  // the bundles load one after the other
    };
    for (const Case& c : {Case{"bundles/scene-main", 0}, Case{"bundles/scene-level", 1},
                          Case{"bundles/levels", 2}}) {
        SCOPED_TRACE(c.delayed);
        Engine run;                          // a fresh engine for each delayed resource
        run.SetWaitForBackgroundWork(true);  // decryption ends in a frame, however slow the build
        BootScenes::Register(run.scenes());
        run.AddSystem(std::make_unique<test::DelayedLoader>(c.delayed, 4.0f));
        completions = 0;
        run.scenes().LoadScene(BootScenes::kLoading);
        test::RunPacedUntil(
            run, [] { return Time::time() >= 3.98f; }, 10 * kFramesPerSecond);

        EXPECT_EQ(run.activeScene().name(), BootScenes::kLoading);
        EXPECT_EQ(completions, 0);
        ASSERT_NE(GameAssetManager::api, nullptr);
        EXPECT_EQ(GameAssetManager::api->loadCount(), c.decryptedBeforeIt);

        ASSERT_TRUE(test::RunPacedUntil(
            run, [&] { return run.activeScene().name() == BootScenes::kMain; },
            10 * kFramesPerSecond));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(GameAssetManager::api->loadCount(), 3);
    }
}

// Each case damages a copy of the built resources and boots with the progress in a store file;
// the boot must stop with the resource named, and quitting must leave the file as it was.
class BrokenResourceTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        m_dir = test::FreshTempFolder("resources");
        m_progress = test::FreshTempFolder("progress") / "prefs.db";
        // Set after the base set-up, so that this folder is the one in force. The snapshot the
        // test takes of the settings includes it.
        Settings::Current().resourceDirectory = m_dir;
    }
    void TearDown() override {
        // A failed ASSERT leaves the test with the file store still in use, so it is replaced here
        // before its folder is deleted.
        Preferences::Use(KeyValueStore::InMemory());
        fs::remove_all(m_dir);
        fs::remove_all(m_progress.parent_path());
        BootTest::TearDown();
    }
    // A returning player's progress, saved and closed; returns the file's bytes.
    std::string SaveProgressFile() {
        // Starting without a file keeps one case's store from carrying over into the next.
        fs::remove(m_progress);
        auto store = KeyValueStore::Open(m_progress);
        store->SetInt(GC::PLAYER_PREF_MAP_LEVEL, 2);
        store->SetInt(GC::PLAYER_PREF_USER_COIN, 777);
        store->SetInt(GC::PLAYER_PREF_USER_HEART, 5);
        store->SetInt(GC::PLAYER_PREF_CURRENT_SKIN, 30);
        store->SetInt(GC::PLAYER_PREF_KEY_QUANTITY, 3);
        EXPECT_TRUE(store->Save());
        // The store is closed before the file is read, so the bytes returned are those of a
        // finished file.
        store.reset();
        return ReadText(m_progress);
    }
    fs::path m_dir;
    fs::path m_progress;
};

// Wraps the payload the way the loader expects, so the content gets past decryption and the inner
// Base64 check and fails only at the later step a case is about. EncryptString, used for "payload
// not Base64", lacks that inner layer.
std::string Encrypted(const std::string& payload) {
    return GameUtils::EncryptPayload({payload.begin(), payload.end()}, GC::DECODE_STRING);
}

// Keeps a whole number of Base64 groups, so that the cut shows in the cipher text's length.
std::string TruncateCipherText(const std::string& resource) {
    // About half of the four-character groups are kept, each decoding to 3 bytes. If the bytes
    // beyond the first 64 came to a multiple of 32, the length would still look right, so one more
    // group is kept. For 2048 characters, 256 groups give 768 - 64 = 704 = 22 * 32; 257 give 707,
    // and 1028 characters remain.
    std::size_t groups = resource.size() / 8;
    while ((groups * 3 - 64) % 32 == 0)
        ++groups;
    return resource.substr(0, groups * 4);
}

// Swaps one character for another valid Base64 one, so the length and the outer encoding stay
// intact and the damage shows only further on. The text must not be empty.
std::string TamperMiddle(std::string resource) {
    char& c = resource[resource.size() / 2];
    c = c == 'A' ? 'B' : 'A';
    return resource;
}

TEST_F(BrokenResourceTest, ABadResourceStopsTheBootAndNamesIt) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& resources)> damage;
        // Both the path below the resource folder and the prefix the failure message must start
        // with.
        const char* resource;
        testing::Matcher<std::string> reason;
    };
    const std::vector<Case> cases = {
        {"missing", [](const fs::path& dir) { fs::remove(dir / "bundles/levels"); },
         "bundles/levels", HasSubstr("cannot open")},
        {"truncated",
         [](const fs::path& dir) {
             const fs::path file = dir / "bundles/scene-level";
             WriteText(file, TruncateCipherText(ReadText(file)));
         },
         "bundles/scene-level", HasSubstr("cannot decrypt: cipher text length")},
        {"tampered",
         [](const fs::path& dir) {
             const fs::path file = dir / "bundles/levels";
             WriteText(file, TamperMiddle(ReadText(file)));
         },
         "bundles/levels", HasSubstr("decrypted text is not Base64")},
        {"not Base64",
         [](const fs::path& dir) { WriteText(dir / "bundles/scene-level", "<bundle/>"); },
         "bundles/scene-level", HasSubstr("invalid Base64")},
        {"empty", [](const fs::path& dir) { WriteText(dir / "bundles/scene-main", ""); },
         "bundles/scene-main", HasSubstr("too short")},
        // A wrong key leaves a valid-looking padding now and then; the text is then no payload.
        {"wrongly keyed",
         [](const fs::path&) { Settings::Current().passPhrase = "not the pass phrase"; },
         "config/store",
         AnyOf(HasSubstr("bad padding"), HasSubstr("not the expected Base64 payload"),
               HasSubstr("not Base64"))},
        {"payload not Base64",
         [](const fs::path& dir) {
             WriteText(dir / "bundles/levels",
                       GameUtils::EncryptString("level-1 = {}", GC::DECODE_STRING, 256));
         },
         "bundles/levels", HasSubstr("decrypted text is not Base64")},
        {"not a bundle",
         [](const fs::path& dir) { WriteText(dir / "bundles/levels", Encrypted("hello")); },
         "bundles/levels", HasSubstr("not a JSON object")},
        {"scene bundle without a scene",
         [](const fs::path& dir) {
             // An empty bundle is well formed, so it decrypts and parses and is refused only for
             // having no scene.
             const auto bytes = AssetBundle().Serialize();
             WriteText(dir / "bundles/scene-main", Encrypted({bytes.begin(), bytes.end()}));
         },
         "bundles/scene-main", HasSubstr("holds no scene")},
        {"store configuration missing",
         [](const fs::path& dir) { fs::remove(dir / "config/store"); }, "config/store",
         HasSubstr("cannot open")},
        {"store configuration decrypts to something else",
         [](const fs::path& dir) {
             WriteText(dir / "config/store", Encrypted("{\"skins\": [1, 2"));
         },
         "config/store", HasSubstr("not valid JSON")},
        {"ball tuning missing", [](const fs::path& dir) { fs::remove(dir / "ball.json"); },
         "ball.json", HasSubstr("cannot open")},
        {"ball tuning damaged",
         [](const fs::path& dir) { WriteText(dir / "ball.json", Encrypted("{\"mass\": -1}")); },
         "ball.json", HasSubstr("'mass' must be positive")},
        {"ball skeleton damaged",
         [](const fs::path& dir) {
             WriteText(dir / "anim/ball.json", TamperMiddle(ReadText(dir / "anim/ball.json")));
         },
         "anim/ball.json", testing::_},
    };
    const Settings pristine = Settings::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is copied afresh for each case, so that one case's damage cannot cause the
        // next one's failure. Restoring the settings likewise undoes the changed pass phrase.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        fs::copy(test::kBuiltResources, m_dir, fs::copy_options::recursive);
        Settings::Current() = pristine;
        failures.clear();
        completions = 0;
        MainModel::ResetToDefaults();
        const std::string saved = SaveProgressFile();
        c.damage(m_dir);

        {
            Engine run;
            run.SetWaitForBackgroundWork(true);  // with every bundle broken, the first fails first
            Preferences::Use(KeyValueStore::Open(m_progress));
            run.scenes()
                .persistentScene()
                .CreateObject("SoundManager")
                .AddComponent<SoundManager>();
            BootScenes::Register(run.scenes());
            run.scenes().LoadScene(BootScenes::kLoading);
            ASSERT_TRUE(test::RunPacedUntil(
                run, [&] { return !failures.empty(); }, 20 * kFramesPerSecond));
            // Two more seconds of frames after the first failure would bring out a second report,
            // a late completion or a switch to the home, which the checks below rule out.
            test::RunPaced(run, 2 * kFramesPerSecond);

            ASSERT_EQ(failures.size(), 1u);
            EXPECT_THAT(failures[0], StartsWith(std::string(c.resource) + ": "));
            EXPECT_THAT(failures[0], c.reason);
            EXPECT_THAT(errors.back(), HasSubstr("boot stopped: " + failures[0]));
            EXPECT_EQ(completions, 0);
            EXPECT_EQ(run.activeScene().name(), BootScenes::kLoading);
            const auto* loading = run.activeScene().FindObjectOfType<LoadingScene>();
            ASSERT_NE(loading, nullptr);
            EXPECT_TRUE(loading->failed());
            EXPECT_EQ(loading->m_message->text, failures[0]);
            run.Quit();  // the quit-time save must not write the defaults over the progress
        }
        // The engine is gone and the file store is let go before the bytes are compared, so
        // whatever quitting wrote is included.
        Preferences::Use(KeyValueStore::InMemory());
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files' raw bytes, as
        // EXPECT_EQ would.
        EXPECT_TRUE(ReadText(m_progress) == saved) << "the store file changed";
    }
}

}  // namespace
}  // namespace bopli
