// The designers' tools of the game's command line: the overview of a level with the path of
// its timeline, and the check's warnings from that path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Png.h"
#include "tests/support/ContentOrder.h"
#include "tests/support/GameCommand.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Both tests depend on this level's content: its home lies near the right border, it has a star
// named star-2, and its own timeline collects all that the check looks for.
constexpr const char* kLevel = "spike-pits";

fs::path LevelFile() {
    return test::kContent / "levels" / (std::string(kLevel) + ".tmj");
}

TEST(LevelToolsTest, TheOverviewDrawsTheWholeLevelWithThePathOfItsTimeline) {
    const fs::path dir = test::FreshTempFolder("overview");
    const fs::path picture = dir / "overview.png", trace = dir / "path.txt";
    const test::GameCommandRun run = test::RunGame(
        "--overview " + picture.string() + " --level " + kLevel + " --script " +
        test::TimelineOf(kLevel).string() + " --width 1200 --trace " + trace.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.result["outcome"], "completed");

    std::ifstream png(picture, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), {});
    const Result<Image> image = DecodePng(bytes);
    ASSERT_TRUE(image.ok());
    // The map and its borders, one unit on each side, at the width asked for.
    std::ifstream in(LevelFile());
    const nlohmann::json map = nlohmann::json::parse(in);
    const float aspect = (map["height"].get<float>() + 2) / (map["width"].get<float>() + 2);
    EXPECT_EQ(image.value().width, 1200);
    EXPECT_NEAR(image.value().height, 1200 * aspect, 1);
    int traced = 0;  // pixels of the path's pink
    for (std::size_t i = 0; i + 3 < image.value().rgba.size(); i += 4) {
        const uint8_t* p = &image.value().rgba[i];
        traced += p[0] > 220 && p[1] < 110 && p[2] > 100 && p[2] < 190;
    }
    EXPECT_GT(traced, 400) << "no path drawn";

    // One line a frame, from the start to the home at the right end.
    std::ifstream lines(trace);
    float time = 0, x = 0, y = 0, lastX = 0;
    int count = 0;
    while (lines >> time >> x >> y) {
        lastX = x;
        ++count;
    }
    EXPECT_NEAR(time, run.result["time"].get<float>(), 0.1f);
    EXPECT_GT(count, 60);
    EXPECT_GT(lastX, map["width"].get<float>() - 3);
    fs::remove_all(dir);
}

// A boss level's own timeline buys boosts: without coins the overview plays the one that wins
// without them, so that the sheet of every level shows each completed.
TEST(LevelToolsTest, ABossOverviewPlaysTheTimelineItsCoinsPayFor) {
    const std::vector<std::string> order = test::DistinctLevelsOfTheOrder();
    const auto boss = std::find_if(order.begin(), order.end(), test::IsBoss);
    ASSERT_NE(boss, order.end());
    const fs::path dir = test::FreshTempFolder("boss-overview");
    struct Case {
        const char* coins;
        fs::path timeline;
    };
    for (const Case& c : {Case{"", test::NoBoostTimelineOf(*boss)},
                          Case{" --coins 1000", test::TimelineOf(*boss)}}) {
        SCOPED_TRACE(c.timeline.filename().string());
        // The default timelines are found from the source folder.
        const test::GameCommandRun run = test::RunCommand(
            "cd " BOPLI_SOURCE_DIR " && " BOPLI_BINARY_DIR "/bopli --overview " +
            (dir / "boss.png").string() + " --level " + *boss + " --width 200" + c.coins);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.result["outcome"], "completed") << run.result.dump();
        EXPECT_NEAR(run.result["time"].get<float>(), test::StatedSeconds(c.timeline), 0.1f);
    }
    fs::remove_all(dir);
}

TEST(LevelToolsTest, TheCheckWarnsOfStarsTheTimelineMissesWithoutFailing) {
    const fs::path dir = test::FreshTempFolder("check-path");
    // Map and script share a folder and a stem. The check is given the map alone and has to find
    // the timeline beside it.
    const fs::path map = dir / (std::string(kLevel) + ".tmj");
    fs::copy_file(LevelFile(), map);
    const fs::path script = dir / (std::string(kLevel) + ".script");

    // A timeline without input leaves the star uncollected. The temporary stream closes at the end
    // of this statement, so the file is complete before the game reads it.
    std::ofstream(script) << "0 none\n";
    const test::GameCommandRun idle = test::RunGame("--check-level " + map.string());
    // A missed star is a warning only, so the status stays 0.
    EXPECT_EQ(idle.status, 0) << idle.output;
    EXPECT_THAT(idle.output, HasSubstr("warning: " + map.string() + ": ObjectStar 'star-2' at ("));
    EXPECT_THAT(idle.output, HasSubstr("is not collected by " + std::string(kLevel) + ".script"));

    // The idle script is already there, and without the overwrite option the copy would fail. With
    // the level's own timeline, the same map must give no warning.
    fs::copy_file(test::TimelineOf(kLevel), script, fs::copy_options::overwrite_existing);
    const test::GameCommandRun played = test::RunGame("--check-level " + map.string());
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_THAT(played.output, Not(HasSubstr("warning:")));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace bopli
