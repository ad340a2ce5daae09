// Timelines from the boot drive the home screen by its buttons' names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/level/PrefabRegistry.h"
#include "tests/support/GameCommand.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

namespace fs = std::filesystem;

// Runs the game as a command on a script and reads the result it reports. Each test has its own
// temporary folder, which holds a written script and the data folder and is deleted with the
// fixture.
class HomeScriptTest : public ::testing::Test {
protected:
    HomeScriptTest() : m_dir(test::FreshTempFolder("home-script")) {}
    ~HomeScriptTest() override { fs::remove_all(m_dir); }

    test::GameCommandRun Run(const fs::path& script) {
        return test::RunGame("--headless --script " + script.string() + " --data-dir " +
                             (m_dir / "data").string());
    }
    fs::path Write(const std::string& text) {
        const fs::path path = m_dir / "timeline.script";
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the game reads it.
        std::ofstream(path) << text;
        return path;
    }
    // The fixture only names the data folder on the command line and does not make it, so finding
    // it afterwards means the run did.
    bool ProgressTouched() const { return fs::exists(m_dir / "data"); }

private:
    fs::path m_dir;
};

TEST_F(HomeScriptTest, PlaysLevelsInARowThroughTheHome) {
    if (!PrefabRegistry::Global().Find("Ball"))
        GTEST_SKIP() << "the class \"Ball\" is not registered yet, so no level can be played";
    const auto run = Run(BOPLI_SOURCE_DIR "/tests/data/scripts/home-two-levels.script");
    // An assertion, since the checks below index into the result.
    ASSERT_TRUE(run.result.is_object()) << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.result["outcome"], "finished") << run.output;
    // The tutorial goes on by itself; the next two are completed and shown on the home screen.
    EXPECT_EQ(run.result["levelStarts"].size(), 3u) << run.output;
    EXPECT_EQ(run.result["levelsCompleted"], 2) << run.output;
    EXPECT_EQ(run.result["mapLevel"], 3);
    EXPECT_EQ(run.result["scene"], "Main");
    EXPECT_FALSE(ProgressTouched());
}

TEST_F(HomeScriptTest, KeysAloneGoFromTheBootToAWornSkinAndAFinishedLevel) {
    if (!PrefabRegistry::Global().Find("Ball"))
        GTEST_SKIP() << "the class \"Ball\" is not registered yet, so no level can be played";
    const auto run = Run(BOPLI_SOURCE_DIR "/tests/data/scripts/home-keys-only.script");
    ASSERT_TRUE(run.result.is_object()) << run.output;
    EXPECT_EQ(run.result["outcome"], "finished") << run.output;
    EXPECT_EQ(run.result["skin"], 10) << "worn in the store";
    EXPECT_EQ(run.result["levelStarts"].size(), 2u) << "the tutorial, then stars-and-coins";
    EXPECT_EQ(run.result["levelsCompleted"], 1);
    EXPECT_EQ(run.result["scene"], "Main");
    EXPECT_EQ(run.result["coins"], 130) << "the reward of stars-and-coins (65), doubled";
}

TEST_F(HomeScriptTest, AButtonThatIsNotShownFailsNamingIt) {
    const auto run = Run(Write("wait button-play\n0.5 tap button-playy\n"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.result["outcome"], "error") << run.output;
    EXPECT_NE(run.output.find("timeline.script:2: no on-screen object named 'button-playy'"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.result["scene"], "Main");
}

}  // namespace
}  // namespace bopli
