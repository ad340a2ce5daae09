// The game and bopli-server together: a level played headless with the desktop advert card
// through a rewarded revive, its analytics events uploaded and in the server's daily report.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/GameCommand.h"
#include "support/LeaderboardServers.h"

namespace bopli::test {
namespace {

TEST(ServicesEndToEndTest, ARewardedReviveWithTheAdvertCardReachesTheServersReport) {
    ScratchDirectory data("bopli-services-server");
    ScratchDirectory game("bopli-services-game");
    // The served configuration: the boot opens the home first, as the level play expects, and
    // per-level events stop below level 1.
    std::ofstream(data.path() / "config.json")
        << R"({"FORCE_PLAY_BEGIN": false, "TRACKING_AT_LEVEL": 0})";
    ServerProcess server(BOPLI_SERVER_BINARY, {"--data-dir", data.path().string(), "--rate", "0"});
    setenv("BOPLI_LEADERBOARD_CA_FILE", (data.path() / "certificate.pem").c_str(), 1);
    const GameCommandRun run =
        RunGame("--headless --level teleports-and-spikes --script " BOPLI_SOURCE_DIR
                "/tests/game/content/teleports-and-spikes-revive.script --ads desktop --data-dir " +
                game.path().string() +
                " --server-address https://localhost:" + std::to_string(server.port()));
    unsetenv("BOPLI_LEADERBOARD_CA_FILE");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.result["outcome"], "completed");
    EXPECT_EQ(run.result["hearts"], 0);
    EXPECT_NE(run.output.find("analytics: REVIVE_LEVEL"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("analytics: LEVEL_START_0"), std::string::npos)
        << "the served threshold holds";

    const std::string report = RunCommand(std::string(BOPLI_SERVER_BINARY) + " --data-dir " +
                                          data.path().string() + " report")
                                   .output;
    for (const char* line : {"analytics  REVIVE_LEVEL", "analytics  LEVEL_START ",
                             "analytics  ad_impression", "social     ACTIVATE_APP"})
        EXPECT_NE(report.find(line), std::string::npos) << line << " in\n" << report;
    EXPECT_NE(report.find("       0        1          0        0"), std::string::npos)
        << "level 0 started once\n"
        << report;
    EXPECT_TRUE(server.Stop());
}

}  // namespace
}  // namespace bopli::test
