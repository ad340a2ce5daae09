// Every shipped timeline still completes its level with its timed lines moved by a frame or
// two: all by -2, -1, +1 and +2 frames, and each by its own seeded random -2..+2. A timeline
// that only holds by the exact frame breaks on any change to the ball.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ContentOrder.h"
#include "tests/support/GameCommand.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kTimingMoves = {"--shift-frames=-2", "--shift-frames=-1",
                                               "--shift-frames=1", "--shift-frames=2",
                                               "--jitter-frames 2 --jitter-seed 1"};

class ProofTimingTest : public testing::TestWithParam<fs::path> {};

TEST_P(ProofTimingTest, CompletesItsLevelWithItsTimesMovedByAFrameOrTwo) {
    const fs::path& timeline = GetParam();
    const std::string common = "--headless --level " + test::LevelOfTimeline(timeline) +
                               " --script " + timeline.string() + " --coins " +
                               std::to_string(test::CoinsFor(timeline));
    for (const std::string& move : kTimingMoves) {
        SCOPED_TRACE(move);
        const test::GameCommandRun run = test::RunGame(common + " " + move);
        ASSERT_TRUE(run.result.is_object()) << run.output;
        EXPECT_EQ(run.result["outcome"], "completed") << run.result.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ProofTimingTest, testing::ValuesIn(test::ShippedTimelines()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             std::string name = info.param.filename().string();
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

// The first frame of a traced play from which the ball has moved, in seconds.
float FirstMove(const fs::path& trace) {
    std::ifstream lines(trace);
    float time = 0, x = 0, y = 0, startX = 0;
    bool first = true;
    while (lines >> time >> x >> y) {
        if (first)
            startX = x;
        else if (x > startX + 0.01f)
            return time;
        first = false;
    }
    return -1;
}

TEST(ProofTimingTest, TheMovesMoveTheTimedLines) {
    const fs::path dir = test::FreshTempFolder("timing-moves");
    const fs::path timeline = dir / "late-start.script";
    // Rolls from 1 s, stops once past x 6: only the timed lines move, not the wait.
    std::ofstream(timeline) << "1.0 right\nwhen x >= 6\n0 none\n";
    auto start = [&](const std::string& move) {
        const fs::path trace = dir / "trace.txt";
        const test::GameCommandRun run = test::RunGame(
            "--overview " + (dir / "o.png").string() + " --width 64 --level " +
            test::DistinctLevelsOfTheOrder().front() + " --script " + timeline.string() +
            " --seconds 3 --trace " + trace.string() + " " + move);
        EXPECT_EQ(run.status, 0) << run.output;
        return FirstMove(trace);
    };
    const float asWritten = start("");
    ASSERT_GT(asWritten, 0.9f);
    EXPECT_NEAR(start("--shift-frames=12"), asWritten + 0.2f, 0.01f);
    EXPECT_NEAR(start("--shift-frames=-6"), asWritten - 0.1f, 0.01f);
    bool moved = false;
    for (const char* seed : {"1", "2", "3"}) {
        const std::string move = std::string("--jitter-frames 3 --jitter-seed ") + seed;
        const float jittered = start(move);
        EXPECT_NEAR(jittered, asWritten, 3.1f / 60) << move;
        EXPECT_EQ(start(move), jittered) << "the seed decides";
        moved = moved || jittered != asWritten;
    }
    EXPECT_TRUE(moved);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace bopli
