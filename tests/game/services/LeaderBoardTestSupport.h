#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/Settings.h"
#include "game/services/LeaderBoardManager.h"
#include "support/LeaderboardServers.h"

namespace bopli::test {

// A bopli-server of its own over HTTPS, a fresh preference store and progress, the log
// captured, and the game's settings pointed at the server.
class LeaderBoardTest : public testing::Test {
protected:
    LeaderBoardTest();
    ~LeaderBoardTest() override;

    void StartServer(std::vector<std::string> arguments = {});
    void StopServer() { m_server.reset(); }

    // A manager on an object of the running scene; it logs in from its first frame.
    LeaderBoardManager& AddManager();
    // Runs frames until the condition holds (at most ten seconds of frames).
    bool RunUntil(const std::function<bool()>& done);
    bool Logged(const std::string& text) const;
    int CountLogged(const std::string& text) const;

    // Another player, made through the protocol, with these coins and this map level.
    std::string AddPlayer(int coin, int level);
    // The list the next rankEvent brings.
    std::shared_ptr<const RankResponse> FetchBoard(LeaderBoardManager& manager, LeaderBoard type);
    // The player's criteria as the server stores them (the client's lists show live values).
    UserDataInfo StoredCriteria(const std::string& userId);

    Engine engine;
    std::vector<std::string> logs;

private:
    std::string Post(const std::string& path, const std::string& body);
    WebResponse Perform(WebRequest request);

    ScratchDirectory m_data{"bopli-leaderboard-client"};
    std::unique_ptr<ServerProcess> m_server;
    Settings m_savedSettings;
};

}  // namespace bopli::test
