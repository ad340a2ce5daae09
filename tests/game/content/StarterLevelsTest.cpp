/*
 * Plays shipped levels by running the game's headless command and judges each run by its JSON
 * result, its exit status and its log. PlayHeadless builds the command line for all of those runs;
 * the first two tests instead load the timelines and run the level check inside the test process.
 * Some suites take their levels from the content order, while others name a level together with a
 * script written to lose it. Several tests play the same script twice and compare whole results,
 * so a play has to be deterministic down to each reported field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "game/level/LevelCheck.h"
#include "game/level/PrefabRegistry.h"
#include "tests/support/ContentOrder.h"
#include "tests/support/GameCommand.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

namespace fs = std::filesystem;

using test::DefaultOrder;
using test::kContent;
using test::TimelineOf;
using HeadlessRun = test::GameCommandRun;

// The game, headless, on one level and a timeline (by default the level's own).
HeadlessRun PlayHeadless(const std::string& level, const fs::path& script = {},
                         const std::string& options = "") {
    // An empty script path, the default, selects the level's own timeline. The options go onto the
    // end of the command unchanged, so one string can carry several flags.
    return test::RunGame("--headless --level " + level + " --script " +
                         (script.empty() ? TimelineOf(level) : script).string() + " " + options);
}

TEST(StarterLevelsTest, TheDefaultOrderListsLevelsWithTimelines) {
    const std::vector<std::string> order = DefaultOrder();
    // Stops here if the order is empty or cut short, since the loop below would then pass while
    // checking little or nothing.
    ASSERT_GE(order.size(), 8u);
    for (const std::string& level : order) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(fs::exists(kContent / "levels" / (level + ".tmj")));
        // This is the path PlayHeadless uses by default, so a timeline that does not parse shows
        // up here with the parser's message and not first as a failed play.
        const ScriptParseResult script = ScriptedInput::Load(TimelineOf(level).string());
        EXPECT_TRUE(script) << script.error;
    }
}

TEST(StarterLevelsTest, EveryLevelOfTheContentPassesTheCheck) {
    std::vector<std::string> files;
    // Walks the content folder and not the order, so a level that the order does not list is
    // checked as well.
    for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
        if (entry.path().extension() == ".tmj")
            files.push_back(entry.path().string());
    }
    ASSERT_FALSE(files.empty());
    std::ostringstream problems;
    EXPECT_EQ(RunLevelCheck(files, problems), 0) << problems.str();
}

TEST(HeadlessPlayTest, ReportsATimeoutAndALevelThatCannotBePlayedAsFailures) {
    const fs::path dir = test::FreshTempFolder("headless-play");
    const fs::path idle = dir / "idle.script";
    std::ofstream(idle) << "0 none\n";
    // The test names this folder but does not create it, so finding it at the end means that one
    // of the runs wrote there.
    const std::string data = "--data-dir " + (dir / "data").string();

    // The idle script never steers the ball, so the run goes on to its two second limit. The
    // reported time is exactly that limit, and health stays full.
    const HeadlessRun waiting = PlayHeadless(DefaultOrder().at(0), idle, "--seconds 2 " + data);
    ASSERT_TRUE(waiting.result.is_object()) << waiting.output;
    EXPECT_EQ(waiting.result["outcome"], "timeout");
    EXPECT_EQ(waiting.result["time"], 2.0);
    EXPECT_EQ(waiting.result["stars"], 0);
    EXPECT_EQ(waiting.result["health"], 100);
    EXPECT_EQ(waiting.status, 1);

    // A level that does not exist still yields a JSON result. Both runs exit with 1, so only the
    // outcome tells a timeout from a failure.
    const HeadlessRun missing = PlayHeadless("no-such-level", idle, data);
    ASSERT_TRUE(missing.result.is_object()) << missing.output;
    EXPECT_EQ(missing.result["outcome"], "failed");
    EXPECT_EQ(missing.status, 1);

    EXPECT_FALSE(fs::exists(dir / "data")) << "the saved progress was touched";
    fs::remove_all(dir);
}

TEST(HeadlessPlayTest, ATimelineTappingAButtonThatIsNotShownFailsNamingIt) {
    const fs::path dir = test::FreshTempFolder("headless-button");
    const fs::path script = dir / "missing.script";
    std::ofstream(script) << "0.5 tap button-no-such\n";
    const HeadlessRun run = PlayHeadless("boss1", script, "--seconds 5");
    ASSERT_TRUE(run.result.is_object()) << run.output;
    EXPECT_EQ(run.result["outcome"], "failed");
    // The message gives the script's file name, the line within it and the object asked for. The
    // tap is due at 0.5 s, well inside the five second limit, so the run cannot end on time before
    // reaching it.
    EXPECT_NE(run.output.find("missing.script:1: no on-screen object named 'button-no-such'"),
              std::string::npos)
        << run.output;
    fs::remove_all(dir);
}

TEST(HeadlessPlayTest, ABallDyingOnSpikesSpendsAHeartAndRevivesAtTheSavePoint) {
    const HeadlessRun withHeart = PlayHeadless(
        "teleports-and-spikes",
        BOPLI_SOURCE_DIR "/tests/game/content/teleports-and-spikes-die.script", "--hearts 1");
    ASSERT_TRUE(withHeart.result.is_object()) << withHeart.output;
    EXPECT_EQ(withHeart.result["outcome"], "completed") << withHeart.output;
    // The run starts with one heart. Ending with none, at full health and completed, shows that
    // the heart was spent on the revive and that play went on from there.
    EXPECT_EQ(withHeart.result["hearts"], 0);
    EXPECT_EQ(withHeart.result["health"], 100);
    // The revive is at the save point: the level is not built again.
    EXPECT_EQ(withHeart.output.find("scene 'Level' loaded",
                                    withHeart.output.find("scene 'Level' loaded") + 1),
              std::string::npos);
}

TEST(HeadlessPlayTest, LosingAllHealthWithoutHeartsEndsInTheReviveOffer) {
    const HeadlessRun caught =
        PlayHeadless("walkers-and-follower",
                     BOPLI_SOURCE_DIR "/tests/game/content/walkers-and-follower-caught.script");
    ASSERT_TRUE(caught.result.is_object()) << caught.output;
    // No hearts are given on the command line, so the death cannot be paid for. The log line is
    // checked too, because a level that cannot be played also reports "failed".
    EXPECT_EQ(caught.result["outcome"], "failed");
    EXPECT_EQ(caught.result["health"], 0);
    EXPECT_EQ(caught.result["hearts"], 0);
    EXPECT_NE(caught.output.find("no hearts left"), std::string::npos) << caught.output;
    EXPECT_EQ(caught.status, 1);
}

// A boss level's timeline buys its boosts with coins.
constexpr const char* kBoostCoins = "--coins 1000";

// A boss keeps the level's coins out of play until it dies; its death gives them back and
// starts the ball's magnet, which gathers those within its reach before the home opens.
TEST(HeadlessPlayTest, ABossLevelsResultCountsTheCoinsItsDeathGaveBack) {
    // Only the first element spells out std::pair: it fixes the type of the list, and the second
    // is converted to it.
    for (const auto& [level, coins] : {std::pair{"boss1", 4}, {"boss2", 3}}) {
        SCOPED_TRACE(level);
        const HeadlessRun run = PlayHeadless(level, {}, kBoostCoins);
        ASSERT_TRUE(run.result.is_object()) << run.output;
        EXPECT_EQ(run.result["outcome"], "completed") << run.output;
        EXPECT_EQ(run.result["coins"], coins);
    }
}

// The parameter pairs a level with a script that loses it.
class BossLevelLossTest : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(BossLevelLossTest, TheBossWearsTheBallDownToTheReviveOfferTheSameWayTwice) {
    const auto [level, script] = GetParam();
    const fs::path timeline = fs::path(BOPLI_SOURCE_DIR "/tests/game/content") / script;
    const HeadlessRun first = PlayHeadless(level, timeline, kBoostCoins);
    ASSERT_TRUE(first.result.is_object()) << first.output;
    EXPECT_EQ(first.result["outcome"], "failed") << first.output;
    EXPECT_EQ(first.result["health"], 0);
    EXPECT_NE(first.output.find("no hearts left"), std::string::npos) << first.output;
    // Compares the complete JSON, so a difference in time, coins or health between the two plays
    // fails even when both are lost.
    EXPECT_EQ(PlayHeadless(level, timeline, kBoostCoins).result, first.result);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossLevelLossTest,
                         testing::Values(std::pair{"boss1", "boss1-crushed.script"},
                                         std::pair{"boss2", "boss2-shot.script"}));

// Headless plays draw nothing; drawing every frame, as a window does, must not change a play.
TEST(HeadlessPlayTest, DrawingEveryFrameChangesNothingOfThePlay) {
    for (const auto& [level, options] : {std::pair{"boss1", kBoostCoins}, {"falling-spikes", ""}}) {
        SCOPED_TRACE(level);
        // The options are a const char*, so one operand has to become a std::string before + can
        // join them.
        const HeadlessRun drawn = PlayHeadless(level, {}, std::string(options) + " --draw-frames");
        ASSERT_TRUE(drawn.result.is_object()) << drawn.output;
        EXPECT_EQ(drawn.result["outcome"], "completed") << drawn.output;
        // The second play leaves out --draw-frames and is otherwise the same command, so a
        // difference in the result can only come from drawing or from a play that does not repeat.
        EXPECT_EQ(PlayHeadless(level, {}, options).result, drawn.result);
    }
}

class StarterLevelPlayTest : public testing::TestWithParam<std::string> {};

TEST_P(StarterLevelPlayTest, ItsTimelineCompletesItTheSameWayTwice) {
    // Looks in the registry of the test's own process, before the game is started, and skips the
    // test where no ball could be created.
    if (!PrefabRegistry::Global().Find("Ball"))
        GTEST_SKIP() << "the class \"Ball\" is not registered yet, so no level can be played";
    // Levels are told apart by name: those beginning with "boss" get the coins for their boosts,
    // the others no options at all.
    const std::string options = GetParam().starts_with("boss") ? kBoostCoins : "";
    const HeadlessRun first = PlayHeadless(GetParam(), {}, options);
    ASSERT_TRUE(first.result.is_object()) << first.output;
    EXPECT_EQ(first.result["outcome"], "completed") << first.output;
    EXPECT_EQ(first.result["level"], GetParam());
    EXPECT_EQ(first.status, 0) << first.output;

    const HeadlessRun second = PlayHeadless(GetParam(), {}, options);
    EXPECT_EQ(second.result, first.result) << second.output;
    // The tolerance has room for a stated time rounded to hundredths, which is off by at most
    // 0.005 s. It is well below one frame at 60 per second, about 0.017 s, so a play that ends a
    // frame early or late fails.
    EXPECT_NEAR(first.result["time"].get<float>(), test::StatedSeconds(TimelineOf(GetParam())),
                0.006f)
        << "the time its head states";
}

std::vector<std::string> BossLevelsOfTheOrder() {
    std::vector<std::string> bosses = test::DistinctLevelsOfTheOrder();
    // Removes the levels that are not bosses and leaves the rest in the order's sequence.
    std::erase_if(bosses, [](const std::string& level) { return !test::IsBoss(level); });
    return bosses;
}

// GoogleTest accepts only letters, digits and underscores in these names, so "falling-spikes"
// becomes "falling_spikes". Names must also be unique: two levels that differ only in replaced
// characters would clash.
std::string TestNameOf(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

// A boss level's second timeline wins without boosts, with no coins to buy them.
class BossWithoutBoostsTest : public testing::TestWithParam<std::string> {};

TEST_P(BossWithoutBoostsTest, ItsSecondTimelineWinsWithoutCoins) {
    const fs::path timeline = test::NoBoostTimelineOf(GetParam());
    const HeadlessRun run = PlayHeadless(GetParam(), timeline, "--coins 0");
    ASSERT_TRUE(run.result.is_object()) << run.output;
    EXPECT_EQ(run.result["outcome"], "completed") << run.output;
    // Winning is not enough: the play must also end with the health bar full.
    EXPECT_EQ(run.result["health"], 100);
    EXPECT_NEAR(run.result["time"].get<float>(), test::StatedSeconds(timeline), 0.006f);
}

INSTANTIATE_TEST_SUITE_P(DefaultOrder, BossWithoutBoostsTest,
                         testing::ValuesIn(BossLevelsOfTheOrder()), TestNameOf);

// Each level once (a boss comes back in the order), every one a test of its own, so that ctest
// plays them in parallel.
INSTANTIATE_TEST_SUITE_P(DefaultOrder, StarterLevelPlayTest,
                         testing::ValuesIn(test::DistinctLevelsOfTheOrder()), TestNameOf);

}  // namespace
}  // namespace bopli
