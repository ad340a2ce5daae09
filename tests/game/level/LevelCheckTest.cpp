/*
 * Runs the level checker over map files and compares the problem texts it gives. Some maps are
 * stored test levels; others are made by parsing level.tmj, adding or removing one object and
 * writing the result to the build directory, so that they differ from a good level in a single
 * point. CheckLevel returns the problems as a list, while RunLevelCheck prints them to a stream
 * and turns them into an exit status. The fixture hands both a registry of its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/level/LevelCheck.h"
#include "support/LevelTestSupport.h"

namespace bopli {
namespace {

using test::LevelPath;
using test::Probe;

class LevelCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is static and outlives a test, so it is emptied to keep the wakings of one test
        // out of the next.
        Probe::awoken.clear();
        test::RegisterTestPrefabs(registry);
    }
    PrefabRegistry registry;
};

TEST_F(LevelCheckTest, AGoodLevelHasNoProblemsAndNothingWakes) {
    EXPECT_EQ(CheckLevel(LevelPath("level.tmj"), registry), std::vector<std::string>{});
    EXPECT_TRUE(Probe::awoken.empty());
}

TEST_F(LevelCheckTest, ReportsBuildProblemsAndTheClassesEveryLevelNeeds) {
    const std::string path = LevelPath("mistakes.tmj");
    const auto problems = CheckLevel(path, registry);
    // Asserted, because the last two problems are read by index. The counts of needed classes take
    // those two places, after the problems of single objects.
    ASSERT_EQ(problems.size(), 10u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0], path + ": object 2 (ObjectCoinn): unknown class \"ObjectCoinn\"");
    EXPECT_EQ(problems[8],
              path + ": needs exactly one object of class \"Ball\", found 2 (objects 11, 12)");
    EXPECT_EQ(problems[9], path + ": needs exactly one object of class \"ObjectHome\", found none");
}

TEST_F(LevelCheckTest, ALevelWithoutBorderIsAProblem) {
    nlohmann::json map = nlohmann::json::parse(test::ReadLevel("level.tmj"));
    auto& terrain = map["layers"][0]["objects"];
    // Relies on the order inside level.tmj: the Border must stay the second object of the first
    // layer.
    terrain.erase(terrain.begin() + 1);  // the Border
    const std::string path = BOPLI_BINARY_DIR "/level-without-border.tmj";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // CheckLevel reads it.
    std::ofstream(path) << map.dump();
    EXPECT_EQ(CheckLevel(path, registry),
              std::vector<std::string>{
                  path + ": needs at least one object of class \"Border\", found none"});
}

TEST_F(LevelCheckTest, AStarUnderTheHudIsAProblem) {
    nlohmann::json map = nlohmann::json::parse(test::ReadLevel("level.tmj"));
    // Half a unit under the top border of a map ten units tall: the camera cannot rise to it.
    map["layers"][0]["objects"].push_back(
        {{"id", 50}, {"type", "ObjectStar"}, {"x", 480}, {"y", 16}, {"point", true}});
    const std::string path = BOPLI_BINARY_DIR "/level-star-under-hud.tmj";
    std::ofstream(path) << map.dump();
    const auto problems = CheckLevel(path, registry);
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    // rfind from position 0 can match only at the start, so the rest of the message is left open.
    // At 32 pixels a unit, x 480 becomes 15.0, and y 16 is half a unit down from the top at 10,
    // which gives 9.5.
    EXPECT_EQ(problems[0].rfind(path + ": object 50 (ObjectStar): at (15.0, 9.5) lies under the "
                                       "HUD at 16:9",
                                0),
              0u)
        << problems[0];
    std::ostringstream out;
    EXPECT_EQ(RunLevelCheck({path}, out, registry), 1);
}

TEST_F(LevelCheckTest, CommandPrintsEachProblemOnALineAndFailsIfAny) {
    std::ostringstream out;
    EXPECT_EQ(RunLevelCheck({LevelPath("level.tmj")}, out, registry), 0);
    EXPECT_EQ(out.str(), "");

    const std::string external = LevelPath("external.tmj");
    // A bad file does not stop the run: the external map gives two lines, the absent one gives a
    // third. The status is 1, not the number of problems.
    EXPECT_EQ(RunLevelCheck({LevelPath("level.tmj"), external, "missing.tmj"}, out, registry), 1);
    EXPECT_EQ(out.str(), external + ": tileset \"tiles.tsx\" is external; embed it in the map\n" +
                             external +
                             ": object 1: uses template \"coin.tx\"; detach it so the map is "
                             "self-contained\n"
                             "cannot open missing.tmj: No such file or directory\n");
}

TEST(LevelCheckGlobalTest, TheGameRegistryHasTheStructuralClasses) {
    EXPECT_NE(PrefabRegistry::Global().Find("Terrain"), nullptr);
    EXPECT_NE(PrefabRegistry::Global().Find("Border"), nullptr);
    // Probe is known only to registries filled by RegisterTestPrefabs, so a level of the game
    // cannot use it.
    EXPECT_EQ(PrefabRegistry::Global().Find("Probe"), nullptr);
}

}  // namespace
}  // namespace bopli
