/*
 * Pins down how the store configuration is read, checked and used. The same JSON text goes two
 * ways: StoreConfig::Parse reads it leniently, turning absent members into 0 and broken text into
 * an empty store, while CheckStoreConfig returns a message with the member's path for what is
 * wrong. The shipped store.json goes through both, and RunContentCheck then covers the content
 * directory. The last test works on static MainModel state instead, so it has to reset that state
 * before it asks for a rescue skin.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/storage/Preferences.h"
#include "game/core/MainModel.h"
#include "game/core/StoreConfig.h"
#include "game/store/StoreConfigCheck.h"

namespace bopli {
namespace {

using ::testing::IsEmpty;

// A file that cannot be opened gives an empty text here, not an error. The shipped-store test
// still notices, because an empty text parses to a store with no skins and its count of 110 fails.
std::string ShippedStoreText() {
    std::ifstream in(BOPLI_SOURCE_DIR "/content/store/store.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StoreConfigTest, AbsentMembersReadAsZeroAndEmpty) {
    const StoreConfig empty = StoreConfig::Parse("{}");
    EXPECT_THAT(empty.premium_skins, IsEmpty());
    EXPECT_THAT(empty.coin_skins, IsEmpty());
    EXPECT_THAT(empty.rescue_skins, IsEmpty());

    // The members "colour" and "banner" are unknown to the store and must not disturb the rest.
    // The empty object still counts as an entry, so coin_skins has two.
    const StoreConfig config = StoreConfig::Parse(R"({
        "coin_skins": [{"id": 4, "price": 900, "skin": 7, "colour": "red"}, {}],
        "rescue_skins": [{"skin": 12, "level": 5, "coin_ads": 300}],
        "premium_skins": [],
        "banner": true})");
    ASSERT_EQ(config.coin_skins.size(), 2u);
    EXPECT_EQ(config.coin_skins[0].id, 4);
    EXPECT_EQ(config.coin_skins[0].price, 900);
    EXPECT_EQ(config.coin_skins[0].skin, 7);
    EXPECT_EQ(config.coin_skins[0].coin_ads, 0);
    EXPECT_EQ(config.coin_skins[1].skin, 0);
    ASSERT_EQ(config.rescue_skins.size(), 1u);
    EXPECT_EQ(config.rescue_skins[0].id, 0);
    EXPECT_EQ(config.rescue_skins[0].level, 5);
    EXPECT_EQ(config.rescue_skins[0].coin_ads, 300);
    EXPECT_THAT(config.premium_skins, IsEmpty());
}

TEST(StoreConfigTest, BrokenTextReadsAsAnEmptyStore) {
    // The third text is valid JSON with the wrong top-level type, and the last holds a number
    // where a list belongs. Parse must return normally for both, as it does for text that is no
    // JSON.
    for (const char* text : {"", "not json", "[1, 2]", "{\"coin_skins\": 3}"}) {
        const StoreConfig config = StoreConfig::Parse(text);
        EXPECT_THAT(config.coin_skins, IsEmpty()) << text;
    }
}

TEST(StoreConfigTest, CheckNamesEveryBadMemberByItsPath) {
    struct Case {
        const char* text;
        std::vector<std::string> problems;
    };
    // The problem lists are compared whole, so their order and wording count as well. 4294967296
    // is 2^32: cut to 32 bits it would become 0, which the last case accepts as a price, so the
    // range has to be checked before the number is narrowed.
    const Case cases[] = {
        {R"({"premium_skins": [{"skin": 0}, {"skin": 111}]})",
         {"/premium_skins/0/skin: 0 is not a skin number (1..110)",
          "/premium_skins/1/skin: 111 is not a skin number (1..110)"}},
        {R"({"premium_skins": [{"skin": 5}], "rescue_skins": [{"skin": 5, "level": 2}]})",
         {"/rescue_skins/0/skin: skin 5 is listed already at /premium_skins/0"}},
        {R"({"coin_skins": [{"skin": 8, "price": -1}]})", {"/coin_skins/0/price: -1 is negative"}},
        {R"({"coin_skins": [{"skin": "8"}, 4], "rescue_skins": {}})",
         {"/coin_skins/0/skin: expected a 32-bit integer, found \"8\"",
          "/coin_skins/1: expected an object, found 4",
          "/rescue_skins: expected an array, found {}"}},
        {R"({"coin_skins": [{"skin": 2, "price": 4294967296}]})",
         {"/coin_skins/0/price: expected a 32-bit integer, found 4294967296"}},
        {"{", {"/: not valid JSON"}},
        {R"({"coin_skins": [{"skin": 2, "price": 0}], "extra": []})", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckStoreConfig(c.text), c.problems) << c.text;
}

TEST(StoreConfigTest, ShippedStoreHoldsEverySkinOnceWithRisingPrices) {
    const std::string text = ShippedStoreText();
    EXPECT_THAT(CheckStoreConfig(text), IsEmpty());
    const StoreConfig config = StoreConfig::Parse(text);
    // The set drops repeats. The check above already holds the numbers to 1..110, so a size of 110
    // means that no skin is missing.
    std::set<int> skins;
    for (const auto& e : config.premium_skins)
        skins.insert(e.skin);
    for (const auto& e : config.coin_skins)
        skins.insert(e.skin);
    for (const auto& e : config.rescue_skins)
        skins.insert(e.skin);
    EXPECT_EQ(skins.size(), 110u);
    // Prices must rise strictly: two equal neighbours fail too. The index streamed at the end
    // names the later entry of the pair.
    for (std::size_t i = 1; i < config.coin_skins.size(); ++i)
        EXPECT_GT(config.coin_skins[i].price, config.coin_skins[i - 1].price) << i;
    for (std::size_t i = 1; i < config.rescue_skins.size(); ++i)
        EXPECT_GT(config.rescue_skins[i].level, config.rescue_skins[i - 1].level) << i;
}

TEST(StoreConfigTest, ContentCheckPassesTheShippedContent) {
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(BOPLI_SOURCE_DIR "/content", out), 0) << out.str();
    EXPECT_EQ(out.str(), "");

    // A missing directory must end in a result of 1 and a message naming the file, not in a silent
    // pass.
    std::ostringstream missing;
    EXPECT_EQ(RunContentCheck("/nonexistent-content", missing), 1);
    EXPECT_THAT(missing.str(), ::testing::HasSubstr("store/store.json"));
}

TEST(StoreConfigTest, RescueSkinOfTheLevelJustCompleted) {
    Preferences::Use(KeyValueStore::InMemory());
    MainModel::ResetToDefaults();
    // Two entries share level 5, and the first in the list wins, giving 40. The third has no level
    // and reads as level 0, yet it must not be offered at map level 0 below, where -1 stands for
    // no skin.
    MainModel::storeConfig =
        R"({"rescue_skins": [{"skin": 40, "level": 5}, {"skin": 41, "level": 5}, {"skin": 9}]})";
    MainModel::levelResult = LevelResult{.isComplete = true, .trappedBall = true};
    MainModel::SaveMapLevel(5);  // the level at order position 5 was just completed
    EXPECT_EQ(MainModel::GetUnlockRescueSkin(), 40);
    MainModel::SaveMapLevel(-1);  // nothing completed yet: map level 0
    EXPECT_EQ(MainModel::GetUnlockRescueSkin(), -1);
    MainModel::SaveMapLevel(6);
    EXPECT_EQ(MainModel::GetUnlockRescueSkin(), -1);
    // The level goes back to 5, which gave skin 40 before, so the -1 can come only from the new
    // text. It also shows that a changed storeConfig takes effect on the next query.
    MainModel::storeConfig = "{}";
    MainModel::SaveMapLevel(5);
    EXPECT_EQ(MainModel::GetUnlockRescueSkin(), -1);
}

}  // namespace
}  // namespace bopli
