// The leaderboard client against servers that answer 200 MB or drop the connection: each
// answer is refused at the limit with one short warning, one within it is logged as a short
// line of its start, and memory stays where it was.
#include <gtest/gtest.h>

#include "LeaderBoardTestSupport.h"
#include "engine/net/WebClient.h"
#include "support/EngineRun.h"
#include "support/HostileServer.h"
#include "support/ProcessMemory.h"

namespace bopli::test {
namespace {

TEST_F(LeaderBoardTest, AHostileAnswerIsOneShortLineOfTheLogAndFailuresRetry) {
    struct Case {
        HostileServer::Behaviour behaviour;
        std::size_t bytes;
        const char* logged;
        bool retries;  // a transport failure; an answer that does not parse ends the login
    };
    const Case cases[] = {
        {HostileServer::Behaviour::HugeDeclared, HostileServer::kHugeBytes,
         "Login error::the answer is longer than 4194304 bytes; refused", true},
        {HostileServer::Behaviour::HugeChunked, HostileServer::kHugeBytes,
         "Login error::the answer is longer than 4194304 bytes; refused", true},
        // Within the limit: read, and logged as its start.
        {HostileServer::Behaviour::HugeChunked, 3 << 20, "Login result::xxxx", false},
        {HostileServer::Behaviour::Drop, 0, "Login error::", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        HostileServer server(c.behaviour, c.bytes);
        Settings::Current().leaderboardAddress = server.address();
        logs.clear();
        const double before = PeakResidentMegabytes();
        LeaderBoardManager& manager = AddManager();
        ASSERT_TRUE(RunUntil([&] { return Logged(c.logged); }));
        EXPECT_FALSE(manager.m_login);
        if (c.retries) {
            // The retry waits a second of real time.
            EXPECT_TRUE(RunPacedUntil(
                engine, [&] { return server.requests() >= 2; }, 4000))
                << "logins retry";
        }
        for (const std::string& line : logs)
            EXPECT_LT(line.size(), 2 * WebClient::kLogExcerptBytes) << line.substr(0, 80);
        EXPECT_LT(PeakResidentMegabytes() - before, 50);
        GameObject::Destroy(&manager.gameObject());
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace bopli::test
