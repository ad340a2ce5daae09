// bopli-server as a program: HTTPS, the HTTP layer's refusals, the access log, durability.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServerClients.h"
#include "StoreBackends.h"
#include "support/LeaderboardServers.h"

namespace bopli::test {
namespace {

using nlohmann::json;

// A request without any answer is recorded as a failure and gives null JSON, as there is no
// response to read. A wrong status is recorded too, but the body is still parsed so that the
// caller can look into it.
json Envelope(const httplib::Result& result, int status) {
    EXPECT_TRUE(result) << httplib::to_string(result.error());
    if (!result)
        return json();
    EXPECT_EQ(result->status, status) << result->body;
    return json::parse(result->body, nullptr, false);
}

// An empty user id asks the server for a new user, whose id is returned.
std::string Login(httplib::Client& client) {
    const json envelope = Envelope(
        client.Post(std::string("/user/login") + kQuery, R"({"user_id":""})", "application/json"),
        200);
    return envelope["data"]["user_id"];
}

TEST(HttpServerTest, ServesHttpsWithASelfSignedPairMadeAtFirstStart) {
    ScratchDirectory data("bopli-server-data");
    // Both starts use the same arguments and so the same data directory, which is how the second
    // finds the certificate and the user of the first.
    const std::vector<std::string> arguments = {"--data-dir", data.path().string()};
    std::string id;
    {
        // The enclosing block ends this server's life before the second one starts on the same
        // directory.
        ServerProcess server(BOPLI_SERVER_BINARY, arguments);
        EXPECT_NE(server.Output().find("self-signed"), std::string::npos) << server.Output();

        // Verification compares the host name with the certificate, so the client connects by name
        // and not by number.
        httplib::Client client("https://localhost:" + std::to_string(server.port()));
        // A self-signed certificate is its own issuer, so the server's certificate file doubles as
        // the list of authorities the client accepts.
        client.set_ca_cert_path((data.path() / "certificate.pem").c_str());
        client.enable_server_certificate_verification(true);
        EXPECT_EQ(Envelope(client.Get("/healthz"), 200)["status"], 1);

        id = Login(client);
        // The reply is dropped after the status check. The request is made for its access log
        // line, which carries the user id in the query and is examined below.
        Envelope(client.Get(std::string("/leaderboard/list") + kQuery + "&user_id=" + id +
                            "&order_by=level"),
                 200);
        // Refusals of the HTTP layer come in the envelope too.
        EXPECT_EQ(Envelope(client.Post(std::string("/leaderboard/update") + kQuery,
                                       std::string(64 * 1024, 'x'), "application/json"),
                           413)["code"],
                  413);
        EXPECT_EQ(
            Envelope(client.Post(std::string("/user/login") + kQuery, "{nope", "application/json"),
                     400)["message"],
            "malformed JSON");

        // A form-encoded body is still a body: it is neither the query nor logged.
        EXPECT_EQ(
            Envelope(client.Post(std::string("/user/login") + kQuery, json{{"user_id", id}}.dump(),
                                 "application/x-www-form-urlencoded"),
                     200)["data"]["user_id"],
            id);

        // The id was sent both in a query and in a body. The log must show the path and the
        // redacted parameter, and the id itself nowhere.
        const std::string log = server.Output();
        EXPECT_NE(log.find("/leaderboard/list?"), std::string::npos) << log;
        EXPECT_NE(log.find("user_id=[redacted]"), std::string::npos) << log;
        EXPECT_EQ(log.find(id), std::string::npos) << "the access log shows a user id";
        EXPECT_TRUE(server.Stop()) << "SIGTERM stops it cleanly";
        EXPECT_NE(server.Output().find("stopping on signal"), std::string::npos);
    }
    ServerProcess again(BOPLI_SERVER_BINARY, arguments);
    // A second self-signed message would mean a new pair, and clients that accept the first
    // certificate would be locked out.
    EXPECT_EQ(again.Output().find("self-signed"), std::string::npos) << "the pair is kept";
    httplib::Client client("https://localhost:" + std::to_string(again.port()));
    client.enable_server_certificate_verification(true);
    client.set_ca_cert_path((data.path() / "certificate.pem").c_str());
    const json user = Envelope(client.Post(std::string("/user/login") + kQuery,
                                           json{{"user_id", id}}.dump(), "application/json"),
                               200);
    EXPECT_EQ(user["data"]["user_id"], id) << "the user outlives the process";
}

TEST(HttpServerTest, RefusesAClientThatDoesNotTrustItsCertificate) {
    ScratchDirectory data("bopli-server-data");
    ServerProcess server(BOPLI_SERVER_BINARY, {"--data-dir", data.path().string()});
    httplib::Client client("https://localhost:" + std::to_string(server.port()));
    // The file does not exist, so the client has no authority to check the certificate against and
    // must give up the handshake. The empty result shows that no answer came through.
    client.set_ca_cert_path("/nonexistent/ca.pem");
    client.enable_server_certificate_verification(true);
    EXPECT_FALSE(client.Get("/healthz"));
}

// Writers raise their own user's coins one by one while the server (and Redis) are killed
// without warning; after a restart every acknowledged value is there.
class DurabilityTest : public testing::TestWithParam<Backend> {};

TEST_P(DurabilityTest, EveryAcknowledgedUpdateSurvivesKill9) {
    ScratchDirectory data("bopli-server-data");
    std::vector<std::string> arguments = {
        "--data-dir", data.path().string(), "--plain-http", "--rate", "0", "--no-access-log"};
    // Stays null for the SQLite backend, and the later steps use it to tell whether there is a
    // Redis to kill and restart.
    std::unique_ptr<RedisProcess> redis;
    if (GetParam() == Backend::Redis) {
        redis = RedisProcess::Start();
        // A machine without Redis skips this case instead of failing it.
        if (!redis)
            GTEST_SKIP() << RedisProcess::kMissing;
        arguments.insert(arguments.end(),
                         {"--storage", "redis", "--redis-port", std::to_string(redis->port())});
    }
    constexpr int kWriters = 4;
    std::vector<std::string> ids;
    // Each thread writes its own element alone, and the main thread reads them after the join, so
    // no lock is needed.
    std::vector<int> acknowledged(kWriters, 0);
    {
        ServerProcess server(BOPLI_SERVER_BINARY, arguments);
        const std::string address = "http://127.0.0.1:" + std::to_string(server.port());
        httplib::Client setup(address);
        // All ids are in place before the first thread starts; from then on the vector is only
        // read.
        for (int i = 0; i < kWriters; ++i)
            ids.push_back(Login(setup));
        std::atomic<bool> go{true};
        std::vector<std::thread> writers;
        for (int w = 0; w < kWriters; ++w) {
            // The index is captured by value because the loop goes on changing it. The rest is
            // captured by reference and outlives the threads, which are joined within this block.
            writers.emplace_back([&, w] {
                httplib::Client client(address);
                for (int coin = 1; go; ++coin) {
                    const json body = {{"user_id", ids[w]},
                                       {"total_criteria",
                                        {{"level", 1}, {"point", 0}, {"skin", 1}, {"coin", coin}}}};
                    const auto result = client.Post(std::string("/leaderboard/update") + kQuery,
                                                    body.dump(), "application/json");
                    // A failed request ends the writer before the value is noted. The coin in that
                    // request thus remains unacknowledged, and no later one is sent.
                    if (!result || result->status != 200)
                        return;
                    acknowledged[w] = coin;
                }
            });
        }
        // Gives the writers time to get some updates acknowledged before the kill.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The writers are still running here, so the kill can land in the middle of a request.
        // Clearing the flag first would let them finish and leave nothing to test.
        server.Crash();
        if (redis)
            redis->Crash();
        go = false;
        // The join has to come before acknowledged is read and before the server object goes out
        // of scope.
        for (std::thread& writer : writers)
            writer.join();
    }
    // Redis must be back before the server that stores its data there. The arguments still name
    // the old port, so it has to return on that one.
    if (redis)
        redis->Restart();
    ServerProcess restarted(BOPLI_SERVER_BINARY, arguments);
    httplib::Client client("http://127.0.0.1:" + std::to_string(restarted.port()));
    for (int w = 0; w < kWriters; ++w) {
        // Without one acknowledged update per writer, the comparison below would prove nothing
        // about durability.
        EXPECT_GT(acknowledged[w], 0);
        const json own = Envelope(client.Get(std::string("/leaderboard/list") + kQuery +
                                             "&user_id=" + ids[w] + "&order_by=coin"),
                                  200)["data"]["current_user"];
        // The update in flight at the kill may or may not have landed.
        EXPECT_GE(own["criteria"]["coin"].get<int>(), acknowledged[w]);
        // A writer has at most one request open. If 57 was acknowledged and 58 was under way, both
        // 57 and 58 are right, while 56 would be a lost update and 59 one that was never sent.
        EXPECT_LE(own["criteria"]["coin"].get<int>(), acknowledged[w] + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DurabilityTest, testing::Values(Backend::Sqlite, Backend::Redis),
                         BackendName);

}  // namespace
}  // namespace bopli::test
