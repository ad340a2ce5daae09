// RemoteConfig: the list format, the level substitutions, the copy into MainModel, and the
// defaults offline.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "game/core/MainModel.h"
#include "game/core/Settings.h"
#include "game/services/RemoteConfig.h"
#include "support/ChildProcess.h"
#include "support/EngineRun.h"

namespace bopli {
namespace {

using Strings = std::vector<std::string>;

// Starts each test from an empty store, the model's initial values and a service that knows the
// defaults, and puts the shared settings back afterwards.
class RemoteConfigTest : public testing::Test {
protected:
    RemoteConfigTest() : m_saved(Settings::Current()) {
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
        service.SetDefaults(RemoteConfig::Defaults());
    }
    ~RemoteConfigTest() override { Settings::Current() = m_saved; }

    // The values as fetched and activated, then copied.
    void Copy(nlohmann::json values) {
        // The order matters: received values take effect in the service only on activation, and
        // the copy reads what is in effect.
        service.Receive(std::move(values));
        service.Activate([](bool) {});
        RemoteConfig::CopyValues(service);
    }

    RemoteConfigService service;

private:
    Settings m_saved;
};

// Only a text that is blank as a whole gives no pieces. Otherwise each comma separates, so "a,,b,"
// gives four pieces, the second and the last of them empty.
TEST(RemoteConfigListTest, BlankIsEmptyAndPiecesStayUntrimmed) {
    struct Case {
        const char* text;
        Strings list;
    };
    const Case cases[] = {
        {"", {}},
        {"  \t ", {}},
        {"a, b,c", {"a", " b", "c"}},
        {"a,,b,", {"a", "", "b", ""}},
        {" 10 ", {" 10 "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoteConfig::ParseList(c.text), c.list) << '"' << c.text << '"';
}

TEST_F(RemoteConfigTest, ServedValuesReplaceTheDefaultsAndWrongTypesKeepThem) {
    Copy({{"MAP_SORT_ORDER", "roll-and-jump, key-door,rescue"},
          {"SHOW_SPECIAL_SHOP", "10,20"},
          {"TRACKING_AT_LEVEL", 50},
          {"SHOW_ADS_BANNER", true},
          {"FORCE_PLAY_BEGIN", "yes"},
          {"LEVEL_SHOW_LUCKY_SPIN", 7}});
    EXPECT_EQ(MainModel::mapSortOrder, (Strings{"roll-and-jump", " key-door", "rescue"}));
    EXPECT_EQ(MainModel::levelsSpecialShop, (Strings{"10", "20"}));
    EXPECT_EQ(MainModel::trackingAtLevel, 50);
    EXPECT_TRUE(MainModel::showAdBanner);
    EXPECT_TRUE(MainModel::forcePlayBegin) << "a text is no boolean: the default stays";
    EXPECT_EQ(MainModel::levelShowLuckySpin, 7);
    // This key was not served, so the copy brings the default 2 in place of the model's initial 0.
    EXPECT_EQ(MainModel::timeDelayNothanks, 2);
}

// The boss markers follow the served order as soon as it arrives: at map level 3, with bosses
// at positions 1 and 5, the last boss was at 1 and the next is at 5.
TEST_F(RemoteConfigTest, AServedOrderMovesTheBossMarkers) {
    MainModel::LoadUserInfo();
    // Saves one less than the map level, so the player stands at level 3, between the two bosses.
    MainModel::SaveMapLevel(2);
    Copy({{"MAP_SORT_ORDER", "a,boss1,b,c,d,boss2,e"}});
    // Positions count from zero: in the served list boss1 has index 1 and boss2 index 5.
    EXPECT_EQ(MainModel::lastMapBoss, 1);
    EXPECT_EQ(MainModel::nexMapBoss, 5);
    EXPECT_EQ(MainModel::nextBossName, "boss2");
}

TEST_F(RemoteConfigTest, TestLevelsNameFurtherKeysAndBlankValuesSubstituteNothing) {
    // An entry from before must vanish, which shows that the copy replaces the map instead of
    // adding to it.
    MainModel::testLevels = {{"stale", "entry"}};
    // The listed names are keys to look up in turn, and the part after "LEVEL_TEST_" becomes the
    // map's key. LEVEL_TEST_5 is listed twice but gives one entry, and " key-door " keeps its
    // spaces.
    Copy({{"LEVEL_TEST_LIST", "LEVEL_TEST_5,LEVEL_TEST_12,LEVEL_TEST_7,LEVEL_TEST_9,LEVEL_TEST_5"},
          {"LEVEL_TEST_5", "first"},
          {"LEVEL_TEST_12", " key-door "},
          {"LEVEL_TEST_7", "   "},
          {"LEVEL_TEST_9", ""}});
    EXPECT_EQ(MainModel::testLevels,
              (std::map<std::string, std::string>{{"5", "first"}, {"12", " key-door "}}));
}

TEST_F(RemoteConfigTest, WithTheServerOutOfReachTheFeaturesSeeTheDefaults) {
    Settings::Current().onlineServices = true;
    // A free port has no listener, so the fetch fails.
    Settings::Current().remoteConfigAddress =
        "https://127.0.0.1:" + std::to_string(test::FreeLoopbackPort());
    // The initial values differ from the defaults. Without that difference the wait below could
    // not tell when the defaults had been copied.
    EXPECT_FALSE(MainModel::forcePlayBegin);
    EXPECT_EQ(MainModel::timeDelayNothanks, 0);
    Engine engine;
    engine.activeScene().CreateObject("RemoteConfig").AddComponent<RemoteConfig>();
    ASSERT_TRUE(test::RunPacedUntil(
        engine, [] { return MainModel::forcePlayBegin; }, 600));
    EXPECT_EQ(MainModel::timeDelayNothanks, 2);
    EXPECT_EQ(MainModel::trackingAtLevel, 101);
    EXPECT_EQ(MainModel::levelShowPopupRateUs, -1);
    EXPECT_TRUE(MainModel::mapSortOrder.empty());
}

TEST_F(RemoteConfigTest, WithTheOnlineServicesOffTheInitialValuesStay) {
    Settings::Current().onlineServices = false;
    Engine engine;
    engine.activeScene().CreateObject("RemoteConfig").AddComponent<RemoteConfig>();
    // With the services off not even the defaults are copied, so forcePlayBegin stays false
    // instead of turning true.
    engine.RunFrames(3);
    EXPECT_FALSE(MainModel::forcePlayBegin);
    EXPECT_EQ(MainModel::timeDelayNothanks, 0);
}

}  // namespace
}  // namespace bopli
