// bopli-server's HTTP layer against clients that misbehave (idle, slow, flooding, plain HTTP
// on the HTTPS port), a port already in use, and calls from web pages of other origins.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "RawConnection.h"
#include "ServerClients.h"
#include "support/LeaderboardServers.h"

namespace bopli::test {
namespace {

using nlohmann::json;

// The empty line at the end completes the request. HTTP/1.1 keeps the connection open after the
// answer unless a side asks otherwise, which the kept-alive clients below rely on.
constexpr const char* kHealthz = "GET /healthz HTTP/1.1\r\nHost: test\r\n\r\n";

// Only the path of the directory goes into the arguments, so the ScratchDirectory must outlive the
// server. The tests declare it first for that reason, as locals are destroyed in reverse order.
std::vector<std::string> PlainArguments(const ScratchDirectory& data,
                                        std::vector<std::string> more = {}) {
    std::vector<std::string> arguments = {
        "--data-dir", data.path().string(), "--plain-http", "--rate", "0", "--no-access-log"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(HttpLayerTest, IdleAndSlowClientsHoldUpNoOtherClient) {
    ScratchDirectory data("bopli-server-data");
    // Both limits are set low so that the test can wait for the server to close connections.
    ServerProcess server(BOPLI_SERVER_BINARY,
                         PlainArguments(data, {"--idle-timeout", "8", "--request-timeout", "2"}));
    // The vectors keep all 450 connections open while the ordinary client is served. They are
    // declared after the server and so are closed before it goes away.
    std::vector<std::unique_ptr<RawConnection>> silent, keptAlive, slow;
    for (int i = 0; i < 300; ++i)
        silent.push_back(std::make_unique<RawConnection>(server.port()));
    for (int i = 0; i < 100; ++i) {
        keptAlive.push_back(std::make_unique<RawConnection>(server.port()));
        ASSERT_TRUE(keptAlive.back()->Send(kHealthz));
        // Reading the answer first makes sure the server has finished a request here and is
        // waiting for the next one, unlike on the silent connections, which never sent any.
        ASSERT_EQ(StatusOf(keptAlive.back()->ReadAnswer(10)), 200);
    }
    for (int i = 0; i < 50; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server.port()));
        // The empty line is left out, so the request stays unfinished and the server has nothing
        // to answer yet.
        slow.back()->Send("GET /healthz HTTP/1.1\r\nHost: test\r\n");
    }

    httplib::Client client = PatientClient(server.port());
    const auto login =
        client.Post(std::string("/user/login") + kQuery, R"({"user_id":""})", "application/json");
    ASSERT_TRUE(login && login->status == 200);
    // Logging in with an empty id returns a new user's id, which the list requests below need.
    const std::string id = json::parse(login->body)["data"]["user_id"];
    for (int round = 0; round < 10; ++round) {
        // The steady trickle keeps these connections from being idle, so it takes a limit on the
        // whole request to end them. The result of Send is ignored because the server may cut them
        // off during these rounds.
        for (auto& connection : slow)
            connection->Send("X-Slow: 1\r\n");  // one header line at a time, never the end
        const auto health = client.Get("/healthz");
        ASSERT_TRUE(health) << httplib::to_string(health.error());
        EXPECT_EQ(health->status, 200);
        const auto list = client.Get(std::string("/leaderboard/list") + kQuery + "&user_id=" + id +
                                     "&order_by=coin");
        ASSERT_TRUE(list) << httplib::to_string(list.error());
        // The data directory is new and holds this one user, who must therefore be first.
        EXPECT_EQ(json::parse(list->body)["data"]["current_user"]["rank"], 1);
    }

    // A header that never ends is cut off at the request deadline; connections that wait
    // for a request at the idle limit.
    for (auto& connection : slow)
        EXPECT_TRUE(connection->ClosedWithin(15));
    // The first connection of the group stands for the rest.
    EXPECT_TRUE(silent.front()->ClosedWithin(30));
    EXPECT_TRUE(keptAlive.front()->ClosedWithin(30));
}

TEST(HttpLayerTest, OversizedAndMalformedHeadersAreRefusedWithAnEnvelope) {
    ScratchDirectory data("bopli-server-data");
    ServerProcess server(BOPLI_SERVER_BINARY, PlainArguments(data));
    // 100000 short lines come to about 1.8 MB. No single line is long, so this case tests the
    // total, while the 9000-character line below tests the length of one.
    std::string flood = "GET /healthz HTTP/1.1\r\nHost: test\r\n";
    for (int i = 0; i < 100000; ++i)
        flood += "X-Flood-" + std::to_string(i) + ": 1\r\n";
    flood += "\r\n";
    // The expected status tells the limits apart: 9000 characters are answered with 431 in a
    // header line but with 414 in the target. The body case declares its true length of 100000, so
    // its size is the only thing wrong with it.
    const struct {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"a flood of header lines", flood, 431},
        {"one long header line",
         "GET /healthz HTTP/1.1\r\nHost: test\r\nX-Long: " + std::string(9000, 'a') + "\r\n\r\n",
         431},
        {"a long target",
         "GET /healthz?" + std::string(9000, 'a') + " HTTP/1.1\r\nHost: test\r\n\r\n", 414},
        {"a header line without a colon",
         "GET /healthz HTTP/1.1\r\nHost: test\r\nno colon here\r\n\r\n", 400},
        {"a body over the limit",
         std::string("POST /user/login") + kQuery +
             " HTTP/1.1\r\nHost: test\r\nContent-Length: 100000\r\n\r\n" + std::string(100000, 'x'),
         413},
    };
    for (const auto& c : cases) {
        // Every case needs a connection of its own, since the server closes it after the refusal,
        // as checked at the end of the loop.
        RawConnection connection(server.port());
        // The result is not checked: the server may refuse and stop reading before the whole
        // request is sent.
        connection.Send(c.request);
        const std::string answer = connection.ReadAnswer(10);
        EXPECT_EQ(StatusOf(answer), c.status) << c.what << ": " << answer;
        // With exceptions turned off, a body that is no JSON gives a discarded value instead of
        // throwing in the parser.
        const json envelope = json::parse(BodyOf(answer), nullptr, false);
        EXPECT_EQ(envelope["status"], 0) << c.what;
        EXPECT_EQ(envelope["code"], c.status) << c.what;
        EXPECT_TRUE(connection.ClosedWithin(10)) << c.what;
    }
    // After all the refusals the same server process must still answer a normal request.
    const auto health = PatientClient(server.port()).Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
}

TEST(HttpLayerTest, PlainHttpOnTheHttpsPortIsToldToUseHttps) {
    ScratchDirectory data("bopli-server-data");
    // Without --plain-http the port expects TLS. The raw connection sends readable text instead of
    // a handshake, and must get a readable HTTP answer back rather than a bare disconnect.
    ServerProcess server(BOPLI_SERVER_BINARY,
                         {"--data-dir", data.path().string(), "--no-access-log"});
    RawConnection connection(server.port());
    connection.Send(kHealthz);
    const std::string answer = connection.ReadAnswer(10);
    EXPECT_EQ(StatusOf(answer), 400) << answer;
    EXPECT_NE(BodyOf(answer).find("https://"), std::string::npos) << answer;
}

TEST(HttpLayerTest, APortInUseIsAnErrorThatNamesIt) {
    ScratchDirectory data("bopli-server-data"), other("bopli-server-data");
    ServerProcess first(BOPLI_SERVER_BINARY, PlainArguments(data));
    const std::string port = std::to_string(first.port());
    // The second server has its own data directory, so the port is the only thing the two compete
    // for.
    ChildProcess second(BOPLI_SERVER_BINARY,
                        {"--data-dir", other.path().string(), "--plain-http", "--port", port},
                        other.path() / "server.log");
    const int status = second.WaitForExit(10);
    // The value is a wait status, and WEXITSTATUS means something only if the process exited by
    // itself and was not killed by a signal.
    ASSERT_TRUE(WIFEXITED(status)) << second.Output();
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(second.Output().find("cannot listen on 127.0.0.1:" + port), std::string::npos)
        << second.Output();
    EXPECT_EQ(second.Output().find("listening"), std::string::npos);
    // The failed start must not have disturbed the server that already holds the port.
    const auto health = PatientClient(first.port()).Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
}

// A port past 65535 is refused, from the command line and from a settings file, before any
// listening: it must not wrap to some other port.
TEST(HttpLayerTest, APortOutOfRangeIsRefused) {
    ScratchDirectory data("bopli-server-data");
    const std::filesystem::path file = data.path() / "settings.json";
    std::ofstream(file) << R"({"port": 99999})";
    // The same number arrives once as an argument and once through the file. Cut to 16 bits, 99999
    // would become 34463 (99999 - 65536), a valid port on which the server could start without
    // complaint.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--port", "99999"}, {"--settings", file.string()}}) {
        std::vector<std::string> command = {"--data-dir", data.path().string(), "--plain-http"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess server(BOPLI_SERVER_BINARY, command, data.path() / "server.log");
        const int status = server.WaitForExit(10);
        ASSERT_TRUE(WIFEXITED(status)) << server.Output();
        EXPECT_NE(WEXITSTATUS(status), 0) << server.Output();
        EXPECT_NE(server.Output().find("99999"), std::string::npos) << server.Output();
        EXPECT_EQ(server.Output().find("listening"), std::string::npos) << server.Output();
    }
}

TEST(HttpLayerTest, AllowedWebOriginsAreEchoedAndOthersAreNot) {
    constexpr const char* kAllowed = "https://play.bopli.example";
    ScratchDirectory data("bopli-server-data");
    ServerProcess server(BOPLI_SERVER_BINARY, PlainArguments(data, {"--cors-origin", kAllowed}));
    httplib::Client client = PatientClient(server.port());
    const std::string list = std::string("/leaderboard/list") + kQuery;

    const auto preflight =
        client.Options(list, {{"Origin", kAllowed}, {"Access-Control-Request-Method", "GET"}});
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), kAllowed);
    // Vary tells caches that the answer depends on the Origin header. Without it, an answer stored
    // for one origin could be handed to a page of another.
    EXPECT_EQ(preflight->get_header_value("Vary"), "Origin");
    EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Methods").find("GET"),
              std::string::npos);
    // Without this header browsers do not let a page read answers to calls made with credentials.
    EXPECT_FALSE(preflight->has_header("Access-Control-Allow-Credentials"));

    const auto allowed = client.Get("/healthz", {{"Origin", kAllowed}});
    ASSERT_TRUE(allowed);
    EXPECT_EQ(allowed->get_header_value("Access-Control-Allow-Origin"), kAllowed);

    const auto other = client.Get("/healthz", {{"Origin", "https://elsewhere.example"}});
    ASSERT_TRUE(other);
    // The request itself is served. It is the browser that keeps the answer from the page, because
    // the allow header is missing; a preflight from the same origin is refused outright with 403.
    EXPECT_EQ(other->status, 200);
    EXPECT_FALSE(other->has_header("Access-Control-Allow-Origin"));
    // Even an answer that allows nothing needs Vary, or a cache could give it to the allowed
    // origin.
    EXPECT_EQ(other->get_header_value("Vary"), "Origin");
    const auto otherPreflight = client.Options(
        list, {{"Origin", "https://elsewhere.example"}, {"Access-Control-Request-Method", "GET"}});
    ASSERT_TRUE(otherPreflight);
    EXPECT_EQ(otherPreflight->status, 403);
    EXPECT_FALSE(otherPreflight->has_header("Access-Control-Allow-Origin"));
}

}  // namespace
}  // namespace bopli::test
