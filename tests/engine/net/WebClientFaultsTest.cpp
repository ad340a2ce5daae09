// The web client against a hostile server on loopback: huge answers are refused at the limit
// without being held, stalled requests hold up neither other requests nor the workers, and an
// engine that ends does not wait for them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/net/WebClient.h"
#include "engine/net/WebTransfers.h"
#include "support/EngineRun.h"
#include "support/HostileServer.h"
#include "support/ProcessMemory.h"

namespace bopli {
namespace {

using test::HostileServer;

// Long enough that a stalled request outlives the test, unless the test waits for it.
WebRequest RequestTo(const HostileServer& server) {
    WebRequest request;
    request.url = server.address() + "/user/login";
    request.method = "POST";
    request.body = R"({"user_id":""})";
    request.timeoutSeconds = 20;
    return request;
}

TEST(WebClientFaultsTest, AHugeAnswerIsRefusedAtTheLimitAndNeverHeld) {
    for (const auto behaviour :
         {HostileServer::Behaviour::HugeDeclared, HostileServer::Behaviour::HugeChunked}) {
        for (const bool blocking : {true, false}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(behaviour) << blocking);
            HostileServer server(behaviour);
            const double before = test::PeakResidentMegabytes();
            std::optional<WebResponse> response;
            if (blocking) {
                response = WebClient::Perform(RequestTo(server));
            } else {
                Engine engine;
                WebClient::Send(RequestTo(server), [&](WebResponse r) { response = std::move(r); });
                test::RunPacedUntil(
                    engine, [&] { return response.has_value(); }, 60 * 60);
            }
            ASSERT_TRUE(response);
            EXPECT_FALSE(response->received);
            EXPECT_EQ(response->error, "the answer is longer than 4194304 bytes; refused");
            EXPECT_TRUE(response->body.empty());
            EXPECT_LT(test::PeakResidentMegabytes() - before, 50) << "of 200 MB sent";
        }
    }
}

TEST(WebClientFaultsTest, StalledRequestsHoldUpNeitherOtherRequestsNorTheWorkers) {
    HostileServer stalled(HostileServer::Behaviour::Stall);
    HostileServer answering(HostileServer::Behaviour::Stall);
    answering.Release();
    auto engine = std::make_unique<Engine>();
    // Headless runs wait for the workers each frame; the network is none of theirs.
    engine->SetWaitForBackgroundWork(true);
    constexpr int kStalled = 4;
    int answers = 0;
    for (int i = 0; i < kStalled; ++i)
        WebClient::Send(RequestTo(stalled), [&](const WebResponse&) { ++answers; });
    ASSERT_TRUE(test::RunPacedUntil(
        *engine, [&] { return stalled.held() == kStalled; }, 10 * 60));

    int work = 0;
    for (int i = 0; i < 3; ++i)
        engine->RunInBackground([] { return 1; }, [&](int done) { work += done; });
    std::optional<WebResponse> answer;
    WebClient::Send(RequestTo(answering), [&](WebResponse r) { answer = std::move(r); });
    ASSERT_TRUE(test::RunPacedUntil(
        *engine, [&] { return work == 3 && answer.has_value(); }, 10 * 60));
    EXPECT_TRUE(answer->received);
    EXPECT_EQ(answer->body, "{}");
    EXPECT_EQ(stalled.held(), kStalled) << "still waiting for their answers";
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(engine->System<WebTransfers>().pending(), static_cast<std::size_t>(kStalled));

    // An engine that ends hangs up on them rather than waiting.
    engine.reset();
    EXPECT_EQ(answers, 0);
    for (int i = 0; i < 500 && stalled.hangUps() < kStalled; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(stalled.hangUps(), kStalled);
}

TEST(WebClientFaultsTest, ADroppedConnectionIsATransportFailure) {
    HostileServer server(HostileServer::Behaviour::Drop);
    Engine engine;
    std::optional<WebResponse> response;
    WebClient::Send(RequestTo(server), [&](WebResponse r) { response = std::move(r); });
    ASSERT_TRUE(test::RunPacedUntil(
        engine, [&] { return response.has_value(); }, 10 * 60));
    EXPECT_FALSE(response->received);
    EXPECT_FALSE(response->error.empty());
    EXPECT_EQ(server.requests(), 1);
}

TEST(WebClientFaultsTest, ALoggedAnswerIsAShortLineOfItsStart) {
    struct Case {
        std::string body;
        std::string excerpt;
    };
    const std::string euros = std::string(255, 'a') + "\xE2\x82\xAC";  // cut inside the sign
    const Case cases[] = {
        {R"({"code":0})", R"({"code":0})"},
        {"line\none\r\ttab", "line one  tab"},
        {std::string(300, 'x'), std::string(256, 'x') + "... (300 bytes)"},
        {euros, std::string(255, 'a') + "... (258 bytes)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebClient::LogExcerpt(c.body), c.excerpt);
}

}  // namespace
}  // namespace bopli
