/*
 * Exercises MainModel, whose state is static, together with the key-value store behind
 * Preferences. The fixture installs an empty in-memory store, resets the model and loads it, in
 * that order, so values left by an earlier test cannot leak in. The tests then change the model
 * through its operations or its fields and read the store back, or plant stored values and load
 * them. Loading has to come before saving, because a model that was reset but not loaded writes
 * nothing.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameConstant.h"
#include "game/core/MainModel.h"

namespace bopli {
namespace {

class MainModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
        MainModel::LoadUserInfo();
    }
    KeyValueStore& prefs() { return Preferences::Store(); }
};

// Saving an unloaded model would overwrite stored progress with defaults. The 777 coins must
// survive, and the heart key must not even be created.
TEST_F(MainModelTest, AModelThatWasNeverLoadedSavesNothing) {
    prefs().SetInt(GameConstant::PLAYER_PREF_USER_COIN, 777);
    ASSERT_TRUE(prefs().Save());
    MainModel::ResetToDefaults();
    MainModel::UpdateHeart(1);
    MainModel::SaveAllInfo();
    EXPECT_EQ(prefs().GetInt(GameConstant::PLAYER_PREF_USER_COIN), 777);
    EXPECT_FALSE(prefs().HasKey(GameConstant::PLAYER_PREF_USER_HEART));

    // Loading replaces the heart added while unloaded, so the next update yields 1 and not 2.
    MainModel::LoadUserInfo();
    MainModel::UpdateHeart(1);
    EXPECT_EQ(prefs().GetInt(GameConstant::PLAYER_PREF_USER_HEART), 1);
    EXPECT_EQ(prefs().GetInt(GameConstant::PLAYER_PREF_USER_COIN), 777);
}

TEST_F(MainModelTest, FreshInstallationStartsFromTheDefaults) {
    // This config text marks the config as loaded but leaves the values checked below at their
    // defaults.
    MainModel::LoadConfig("{\"store\":1}");
    EXPECT_TRUE(MainModel::configLoaded);
    EXPECT_EQ(MainModel::GetMapLevel(), 0);
    EXPECT_EQ(MainModel::currentSkin, 24);
    EXPECT_EQ(MainModel::unlockSkins, std::vector<int>{24});
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_EQ(MainModel::totalHeart, 0);
    EXPECT_EQ(MainModel::nexMapBoss, -1);
    EXPECT_EQ(MainModel::lastMapBoss, 0);
    EXPECT_FALSE(MainModel::CheckForcePlayTutorial());
    MainModel::forcePlayBegin = true;
    EXPECT_TRUE(MainModel::CheckForcePlayTutorial());
}

TEST_F(MainModelTest, SaveMapLevelStoresTheLevelJustCompleted) {
    // The store receives the completed level, 4, while the model moves on to the next one, 5. The
    // fallback of -1 would show that nothing was stored.
    MainModel::SaveMapLevel(4);
    EXPECT_EQ(prefs().GetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, -1), 4);
    EXPECT_EQ(MainModel::mapLevel, 5);
    EXPECT_EQ(MainModel::GetMapLevel(), 5);
}

TEST_F(MainModelTest, SkinListRoundTripsAndKeepsDuplicates) {
    MainModel::unlockSkins = {24, 2, 6};
    MainModel::SaveAllInfo();
    EXPECT_EQ(prefs().GetString(GameConstant::PLAYER_PREF_UNLOCK_SKINS), "24,2,6");
    // Skin 2 is already in the list. Buying it again appends a second 2 and saves at once.
    MainModel::BuySkin(2);
    EXPECT_EQ(prefs().GetString(GameConstant::PLAYER_PREF_UNLOCK_SKINS), "24,2,6,2");
    // Emptying the list first proves that the load rebuilds it from the stored text.
    MainModel::unlockSkins.clear();
    MainModel::LoadUserInfo();
    EXPECT_EQ(MainModel::unlockSkins, (std::vector<int>{24, 2, 6, 2}));

    MainModel::unlockSkins.clear();
    MainModel::SaveAllInfo();  // an empty list leaves the stored text alone
    EXPECT_EQ(prefs().GetString(GameConstant::PLAYER_PREF_UNLOCK_SKINS), "24,2,6,2");
}

TEST_F(MainModelTest, StoredSkinEntriesThatAreNotNumbersAreSkipped) {
    // The entry "7 " is skipped for its trailing blank, along with "x" and the empty entry, so 24
    // and 3 remain. The coins are checked too, because a bad skin list must not stop the other
    // values from loading.
    prefs().SetString(GameConstant::PLAYER_PREF_UNLOCK_SKINS, "24,x,,7 ,3");
    prefs().SetInt(GameConstant::PLAYER_PREF_USER_COIN, 120);
    MainModel::LoadUserInfo();
    EXPECT_EQ(MainModel::unlockSkins, (std::vector<int>{24, 3}));
    EXPECT_EQ(MainModel::totalCoin, 120);
}

TEST_F(MainModelTest, StoredValuesOfTheWrongTypeOrRangeReadAsTheNearestSoundValue) {
    using GC = GameConstant;
    struct Case {
        const char* key;
        StoredValue stored;
        int expected;
    };
    // Each row holds one faulty value and the number it must load as. Text is parsed where
    // possible, 4.6 rounds to 5, and a number too large for int stops at 2147483647. Negative
    // coins become 0, a skin out of range falls back to 24, and a boss marker below -1 becomes -1.
    const Case cases[] = {
        {GC::PLAYER_PREF_USER_COIN, std::string("lots"), 0},
        {GC::PLAYER_PREF_USER_COIN, std::string(" 777 "), 777},
        {GC::PLAYER_PREF_USER_COIN, -5, 0},
        {GC::PLAYER_PREF_USER_HEART, 4.6f, 5},
        {GC::PLAYER_PREF_USER_HEART, std::string("99999999999999"), 2147483647},
        {GC::PLAYER_PREF_CURRENT_SKIN, 9999, 24},
        {GC::PLAYER_PREF_CURRENT_SKIN, 0, 24},
        {GC::PLAYER_PREF_KEY_QUANTITY, std::numeric_limits<float>::quiet_NaN(), 0},
        {GC::PLAYER_PREF_NEXT_MAP_BOSS, -7, -1},
    };
    // Maps a preference key to the static field it loads into, so that one loop can check the
    // different fields.
    const std::map<std::string, int*> fields = {
        {GC::PLAYER_PREF_USER_COIN, &MainModel::totalCoin},
        {GC::PLAYER_PREF_USER_HEART, &MainModel::totalHeart},
        {GC::PLAYER_PREF_CURRENT_SKIN, &MainModel::currentSkin},
        {GC::PLAYER_PREF_KEY_QUANTITY, &MainModel::keyQuantity},
        {GC::PLAYER_PREF_NEXT_MAP_BOSS, &MainModel::nexMapBoss}};
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new store for each row keeps the previous row's faulty value from adding a second
        // warning.
        Preferences::Use(KeyValueStore::InMemory());
        // The value is written with the setter for its own type, since the mismatch between stored
        // and expected type is part of what is tested.
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>)
                    prefs().SetInt(c.key, value);
                else if constexpr (std::is_same_v<T, float>)
                    prefs().SetFloat(c.key, value);
                else
                    prefs().SetString(c.key, value);
            },
            c.stored);
        prefs().SetInt(GC::PLAYER_PREF_SPIN_QUANTITY, 2);  // sound values read without a word
        // Dropping earlier lines makes the count below cover this one load.
        warnings.clear();
        MainModel::LoadUserInfo();
        EXPECT_EQ(*fields.at(c.key), c.expected);
        EXPECT_EQ(MainModel::spinQuatity, 2);
        ASSERT_EQ(warnings.size(), 1u);
        // The warning must quote the key, so that a reader of the log can tell which stored value
        // was replaced.
        EXPECT_NE(warnings[0].find(std::string("\"") + c.key + "\""), std::string::npos)
            << warnings[0];
    }

    Preferences::Use(KeyValueStore::InMemory());
    // No entry of this list is usable, so the model falls back to the default skin 24 instead of
    // an empty list. The three bad entries and the boss name stored as an int give two warnings
    // together, not four.
    prefs().SetString(GC::PLAYER_PREF_UNLOCK_SKINS, "0,999,x");
    prefs().SetInt(GC::PLAYER_PREF_NEXT_BOSS_NAME, 3);
    warnings.clear();
    MainModel::LoadUserInfo();
    EXPECT_EQ(MainModel::unlockSkins, std::vector<int>{24});
    EXPECT_EQ(MainModel::nextBossName, "");
    EXPECT_EQ(warnings.size(), 2u);
    Log::SetSink({});
}

TEST_F(MainModelTest, OperationsSaveWhatTheyChange) {
    MainModel::UpdateTotalCoin(35);
    MainModel::UpdateHeart(2);
    MainModel::UpdateKeyTreasure(1);
    // 35 - 50 leaves -15, in the store as well. Negative coins are raised to 0 on loading, as the
    // -5 row above shows, not when they are changed.
    MainModel::UpdateTotalCoin(-50);  // not clamped
    EXPECT_EQ(prefs().GetInt(GameConstant::PLAYER_PREF_USER_COIN), -15);
    EXPECT_EQ(prefs().GetInt(GameConstant::PLAYER_PREF_USER_HEART), 2);
    EXPECT_EQ(prefs().GetInt(GameConstant::PLAYER_PREF_KEY_QUANTITY), 1);
}

TEST_F(MainModelTest, LevelStateResetsAndKeysAreAMultiset) {
    MainModel::keyQuantity = 3;
    MainModel::health = 10;
    MainModel::savePoint = Vector2{1, 2};
    // Starting a level refills health to 100, drops the save point and copies the key quantity of
    // 3 into the level's own count.
    MainModel::InitGameInfo();
    EXPECT_EQ(MainModel::health, 100);
    EXPECT_FALSE(MainModel::savePoint.has_value());
    EXPECT_EQ(MainModel::levelTreasureKeys, 3);
    ASSERT_TRUE(MainModel::levelResult.has_value());

    MainModel::health -= 40;
    // 100 - 40 leaves 60 of 100, returned as the fraction 0.6.
    EXPECT_FLOAT_EQ(MainModel::GetRemainHealth(), 0.6f);

    MainModel::AddKey("red");
    MainModel::AddKey("red");
    // Removing takes away one copy, so one of the two red keys is left. The third removal below
    // finds none and must be harmless.
    MainModel::RemoveKey("red");
    EXPECT_TRUE(MainModel::HasKey("red"));
    MainModel::RemoveKey("red");
    MainModel::RemoveKey("red");
    EXPECT_FALSE(MainModel::HasKey("red"));
}

TEST(OrderPositionTest, TwoFullPassesThenTheFirstLevelIsSkipped) {
    struct Case {
        int mapLevel, expected;
    };
    // With 5 levels, map levels 0 to 9 cover two full passes. Later passes have 4 entries and
    // start at position 1: 10 gives 1, 13 gives 4, and 14 gives 1 again.
    const Case cases[] = {{0, 0}, {4, 4}, {5, 0}, {9, 4}, {10, 1}, {13, 4}, {14, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(MainModel::OrderPosition(c.mapLevel, 5), c.expected)
            << "map level " << c.mapLevel;
    }
    EXPECT_EQ(MainModel::OrderPosition(7, 4), 3);
    EXPECT_EQ(MainModel::OrderPosition(8, 4), 1);
    // After the first pass of one entry, a pass that skips the first level has length 0, so 5000 -
    // 1 = 4999 cannot shrink further. The call must still return.
    EXPECT_EQ(MainModel::OrderPosition(5000, 1), 4999);  // a one-entry order cannot reduce: bounded
    // An empty order hands the map level back unchanged.
    EXPECT_EQ(MainModel::OrderPosition(3, 0), 3);
}

TEST_F(MainModelTest, BossMarkersSearchForwardThenWrap) {
    const std::vector<std::string> order = {"1", "2", "boss1", "3", "4", "boss2", "5"};
    MainModel::SaveMapLevel(2);  // map level 3, position 3
    MainModel::FindNextBossLevel(order);
    // The search from position 3 meets "boss2" at 5, while "boss1" at 2 is the boss behind.
    EXPECT_EQ(MainModel::nexMapBoss, 5);
    EXPECT_EQ(MainModel::lastMapBoss, 2);
    EXPECT_EQ(MainModel::nextBossName, "boss2");

    MainModel::SaveMapLevel(5);  // map level 6, position 6: wraps
    MainModel::FindNextBossLevel(order);
    // No boss follows position 6, so the search wraps to "boss1" at position 2. The marker counts
    // on in map levels: one step ends the pass of 7, and 2 more reach the boss, 6 + 1 + 2 = 9.
    EXPECT_EQ(MainModel::nexMapBoss, 9);
    EXPECT_EQ(MainModel::lastMapBoss, 5);
    EXPECT_EQ(MainModel::nextBossName, "boss1");
    EXPECT_EQ(prefs().GetInt(GameConstant::PLAYER_PREF_NEXT_MAP_BOSS), 9);

    MainModel::SaveMapLevel(1);  // map level 2 is itself a boss level
    MainModel::FindNextBossLevel(order);
    // The search includes the current position, so a player standing on a boss level gets that
    // level as the next boss.
    EXPECT_EQ(MainModel::nexMapBoss, 2);
}

TEST_F(MainModelTest, BossSearchWithoutBossesOrOrdersChangesNothing) {
    MainModel::FindNextBossLevel({});
    // "Boss3" and "bos" do not count as bosses, because the match is case-sensitive and needs the
    // whole of "boss".
    MainModel::FindNextBossLevel({"1", "2", "Boss3", "bos"});
    EXPECT_EQ(MainModel::nexMapBoss, -1);
    EXPECT_FALSE(prefs().HasKey(GameConstant::PLAYER_PREF_NEXT_MAP_BOSS));

    MainModel::mapSortOrder = {"1", "boss"};  // the remote order wins over the default
    MainModel::FindNextBossLevel({"1", "2"});
    EXPECT_EQ(MainModel::nexMapBoss, 1);
}

TEST_F(MainModelTest, NoInternetNoticeThresholds) {
    const struct {
        int mapLevel;
        bool main, game;
    } cases[] = {{5, false, false}, {6, true, false}, {7, true, true}};
    // The main notice starts at map level 6 and the game notice one level later, so both sides of
    // the two thresholds are covered.
    for (const auto& c : cases) {
        MainModel::mapLevel = c.mapLevel;
        EXPECT_EQ(MainModel::IsShowNoInternetMain(), c.main) << c.mapLevel;
        EXPECT_EQ(MainModel::IsShowNoInternetGame(), c.game) << c.mapLevel;
    }
    // The map level is still 7 here, so the switch alone turns the notice off.
    MainModel::showNoInternet = false;
    EXPECT_FALSE(MainModel::IsShowNoInternetMain());
}

}  // namespace
}  // namespace bopli
