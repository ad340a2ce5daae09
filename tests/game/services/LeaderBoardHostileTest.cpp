// The leaderboard client against servers that answer 200 MB, drop the connection or answer
// with a page that is no record: each answer is refused at the limit with one short warning,
// one within it is logged as a short line of its start, memory stays where it was, and the
// login is tried again.
#include <gtest/gtest.h>

#include "LeaderBoardTestSupport.h"
#include "engine/net/WebClient.h"
#include "support/EngineRun.h"
#include "support/HostileServer.h"
#include "support/ProcessMemory.h"

namespace bopli::test {
namespace {

TEST_F(LeaderBoardTest, AHostileAnswerIsOneShortLineOfTheLogAndFailuresRetry) {
    constexpr const char* kNoRecord = "Login error::the answer is not a login record";
    struct Case {
        HostileServer::Behaviour behaviour;
        std::size_t bytes;
        const char* logged;
        const char* reason = nullptr;  // the failure's line, when not the one logged
    };
    const Case cases[] = {
        {HostileServer::Behaviour::HugeDeclared, HostileServer::kHugeBytes,
         "Login error::the answer is longer than 4194304 bytes; refused"},
        {HostileServer::Behaviour::HugeChunked, HostileServer::kHugeBytes,
         "Login error::the answer is longer than 4194304 bytes; refused"},
        // Within the limit: read, logged as its start, and no record.
        {HostileServer::Behaviour::HugeChunked, 3 << 20, "Login result::xxxx", kNoRecord},
        {HostileServer::Behaviour::BusyPage, 0, "Login result::<html>", kNoRecord},
        {HostileServer::Behaviour::Drop, 0, "Login error::"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        HostileServer server(c.behaviour, c.bytes);
        Settings::Current().leaderboardAddress = server.address();
        logs.clear();
        const double before = PeakResidentMegabytes();
        LeaderBoardManager& manager = AddManager();
        ASSERT_TRUE(RunUntil([&] { return Logged(c.logged); }));
        if (c.reason) {
            EXPECT_TRUE(Logged(c.reason));
        }
        EXPECT_FALSE(manager.m_login);
        // The retry waits a second of real time.
        EXPECT_TRUE(RunPacedUntil(
            engine, [&] { return server.requests() >= 2; }, 4000))
            << "logins retry";
        for (const std::string& line : logs)
            EXPECT_LT(line.size(), 2 * WebClient::kLogExcerptBytes) << line.substr(0, 80);
        EXPECT_LT(PeakResidentMegabytes() - before, 50);
        GameObject::Destroy(&manager.gameObject());
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace bopli::test
