// bopli-server processes on one Redis: a Redis restart under load, and two servers behind a
// load balancer.
#include <gtest/gtest.h>
#include <hiredis/hiredis.h>
#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "RawConnection.h"
#include "ServerClients.h"
#include "support/LeaderboardServers.h"

namespace bopli::test {
namespace {

using nlohmann::json;

// `topMaxAge` "0" reads the top rows for every list; otherwise lists wait for their rank on
// the event loop's own Redis connection, and uploads on the shared ones.
std::vector<std::string> RedisArguments(const ScratchDirectory& data, const RedisProcess& redis,
                                        const std::string& topMaxAge = "0") {
    // The Redis port comes from `redis`, so servers started with the same process share one store
    // even when their data directories differ.
    return {"--data-dir",
            data.path().string(),
            "--plain-http",
            "--rate",
            "0",
            "--no-access-log",
            "--storage",
            "redis",
            "--redis-port",
            std::to_string(redis.port()),
            "--top-max-age",
            topMaxAge};
}

// Logs in with an empty user_id and takes the id from the answer. When no answer comes, the
// failure is recorded and the id is empty.
std::string NewPlayer(httplib::Client& client) {
    const auto answer =
        client.Post(std::string("/user/login") + kQuery, R"({"user_id":""})", "application/json");
    EXPECT_TRUE(answer && answer->status == 200);
    return answer ? json::parse(answer->body)["data"].value("user_id", "") : "";
}

// Checks nothing itself: the load tests count failures, and the other callers assert on the
// result.
httplib::Result Update(httplib::Client& client, const std::string& id, int coin) {
    const json body = {
        {"user_id", id},
        {"total_criteria", {{"level", 1}, {"point", 0}, {"skin", 1}, {"coin", coin}}}};
    return client.Post(std::string("/leaderboard/update") + kQuery, body.dump(),
                       "application/json");
}

// Gives the "data" part of the answer, or null JSON when no answer came.
json List(httplib::Client& client, const std::string& id) {
    const auto answer =
        client.Get(std::string("/leaderboard/list") + kQuery + "&user_id=" + id + "&order_by=coin");
    EXPECT_TRUE(answer && answer->status == 200);
    return answer ? json::parse(answer->body)["data"] : json();
}

// Polls /healthz until it answers with `status`; false after `seconds`.
bool HealthBecomes(httplib::Client& client, int status, double seconds) {
    // The deadline is looked at only between requests, so a slow last answer can outlast
    // `seconds`.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto answer = client.Get("/healthz");
        // A request that gets no answer at all counts as not yet, like one with another status.
        if (answer && answer->status == status)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(SharedRedisTest, ARestartedRedisCostsNoRequestThatCouldBeRetried) {
    std::unique_ptr<RedisProcess> redis = RedisProcess::Start();
    if (!redis)
        GTEST_SKIP() << RedisProcess::kMissing;
    ScratchDirectory data("bopli-server-data");
    ServerProcess server(BOPLI_SERVER_BINARY, RedisArguments(data, *redis, "60"));
    httplib::Client setup = PatientClient(server.port());
    constexpr int kClients = 4;
    std::vector<std::string> ids;
    for (int i = 0; i < kClients; ++i)
        ids.push_back(NewPlayer(setup));

    // 0: load, 1: paused while Redis restarts, 2: load again, 3: done.
    std::atomic<int> phase{0};
    // Only requests begun after the restart are counted, two for each turn of a client.
    std::atomic<int> afterRestart{0}, failedAfterRestart{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            // Each thread has a client of its own, so the four load the server side by side.
            httplib::Client client = PatientClient(server.port());
            // The coin rises with each turn, so each upload brings a new value.
            for (int coin = 1; phase != 3; ++coin) {
                if (phase == 1) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    continue;
                }
                // Read before the requests are sent: a turn that began under the first load and
                // ended after the restart is not counted, since the crash may have hit it.
                const bool restarted = phase == 2;
                const auto update = Update(client, ids[c], coin);
                const auto list = client.Get(std::string("/leaderboard/list") + kQuery +
                                             "&user_id=" + ids[c] + "&order_by=coin");
                if (restarted) {
                    afterRestart += 2;
                    // Each comparison adds 0 or 1, so a turn adds at most 2. A missing answer
                    // fails like a status other than 200.
                    failedAfterRestart +=
                        (!update || update->status != 200) + (!list || list->status != 200);
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    phase = 1;
    // Gives the turns already under way time to end before Redis goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    redis->Crash();
    httplib::Client health = PatientClient(server.port());
    // Waiting for the 503 makes sure that the server has noticed the loss before Redis comes back.
    EXPECT_TRUE(HealthBecomes(health, 503, 10)) << "/healthz tells that the store is gone";
    // Connections opened before the crash are still pooled; the first requests meet them.
    redis->Restart();
    // Set only once Restart has returned, so the counted requests find a Redis process that was
    // started again.
    phase = 2;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    phase = 3;
    EXPECT_TRUE(HealthBecomes(health, 200, 10));
    for (std::thread& client : clients)
        client.join();
    // Without this, a run in which no client got a turn after the restart would pass.
    EXPECT_GT(afterRestart, 0);
    EXPECT_EQ(failedAfterRestart, 0) << "of " << afterRestart << " requests after the restart";
}

TEST(SharedRedisTest, ConnectionsDroppedUnderLoadAreReopenedWithoutAFailure) {
    std::unique_ptr<RedisProcess> redis = RedisProcess::Start();
    if (!redis)
        GTEST_SKIP() << RedisProcess::kMissing;
    ScratchDirectory data("bopli-server-data");
    ServerProcess server(BOPLI_SERVER_BINARY, RedisArguments(data, *redis, "60"));
    httplib::Client setup = PatientClient(server.port());
    constexpr int kClients = 8;
    std::vector<std::string> ids;
    for (int i = 0; i < kClients; ++i)
        ids.push_back(NewPlayer(setup));
    std::atomic<bool> running{true};
    std::atomic<int> requests{0}, failures{0};
    std::vector<std::thread> clients;
    // Half the clients upload, half ask for lists.
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client = PatientClient(server.port());
            for (int coin = 1; running; ++coin) {
                // Odd clients upload and even ones ask for lists, each for its own player. Both
                // kinds matter, as they use different Redis connections of the server.
                const auto answer = c % 2 ? Update(client, ids[c], coin)
                                          : client.Get(std::string("/leaderboard/list") + kQuery +
                                                       "&user_id=" + ids[c] + "&order_by=coin");
                ++requests;
                // Adds 1 for a missing answer or a status other than 200.
                failures += !answer || answer->status != 200;
            }
        });
    }
    // Redis drops every connection of the server, again and again, with requests in flight.
    RawConnection control(redis->port());
    // Twenty rounds of 50 ms keep the drops coming for about a second of load.
    for (int round = 0; round < 20; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Redis takes a plain text line as a command. CLIENT KILL spares the connection that sends
        // it unless told otherwise, so `control` lives through the rounds. The replies are left
        // unread.
        ASSERT_TRUE(control.Send("CLIENT KILL TYPE normal\r\n"));
    }
    running = false;
    for (std::thread& client : clients)
        client.join();
    EXPECT_GT(requests, 0);
    EXPECT_EQ(failures, 0) << "of " << requests << " requests";
}

// How many times the server's rank mirror has loaded, from its log.
int MirrorLoads(const ServerProcess& server) {
    // Reads the whole output again on each call, so the count runs from the server's start and
    // does not restart with Redis.
    std::istringstream output(server.Output());
    int loads = 0;
    for (std::string line; std::getline(output, line);)
        loads += line.find("rank mirror: ") != std::string::npos &&
                 line.find(" loaded in ") != std::string::npos;
    return loads;
}

// The server's rank mirror holds rows that are gone once Redis comes back with other data:
// the mirror loads again, and every list ranks by what Redis holds now, while it loads and
// after. The first new player reaches the value and the moment of the first old one.
TEST(SharedRedisTest, ListsRankRightWhenRedisComesBackWithOtherData) {
    std::unique_ptr<RedisProcess> redis = RedisProcess::Start();
    if (!redis)
        GTEST_SKIP() << RedisProcess::kMissing;
    ScratchDirectory data("bopli-server-data");
    ServerProcess server(BOPLI_SERVER_BINARY, RedisArguments(data, *redis, "60"));
    httplib::Client client = PatientClient(server.port());
    // Logs in one player per coin value and uploads it before the next login, so the ids come back
    // in the order of `coins`.
    auto players = [&](const std::vector<int>& coins) {
        std::vector<std::string> ids;
        for (int coin : coins) {
            ids.push_back(NewPlayer(client));
            const auto answer = Update(client, ids.back(), coin);
            EXPECT_TRUE(answer && answer->status == 200);
        }
        return ids;
    };
    // The ranks are not looked at here; List only checks that each request succeeds.
    for (const std::string& id : players({300, 200, 100, 50}))
        List(client, id);
    // The base for the later wait: the reload after the restart must bring the count to 2.
    ASSERT_EQ(MirrorLoads(server), 1);

    redis->Crash();
    redis->Restart();
    {
        // A connection of the test's own, past the server. FLUSHALL removes the old players,
        // whatever the restarted Redis brought back.
        redisContext* control = redisConnect("127.0.0.1", redis->port());
        ASSERT_TRUE(control && !control->err);
        freeReplyObject(redisCommand(control, "FLUSHALL"));
        redisFree(control);
    }
    // 300 is also the coin value of the first old player, so a row left over in the mirror would
    // tie with the new one.
    const std::vector<std::string> ids = players({300, 400, 500});
    auto expectRanks = [&](const char* when) {
        // In the order of `ids`: 500 coins lead, then 400, then 300, so the first player is third
        // and the last is first.
        const std::vector<int> ranks = {3, 2, 1};
        // Repeated, so that the thirty lists spread over some time rather than catch a single
        // moment of the load.
        for (int round = 0; round < 10; ++round) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(List(client, ids[i])["current_user"]["rank"], ranks[i]) << when;
        }
    };
    expectRanks("while the mirror loads");
    // The reload runs beside the requests, so the test polls the log for up to ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (MirrorLoads(server) < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Exactly two: a further load would fail here as well, and the server's output is printed to
    // show why.
    EXPECT_EQ(MirrorLoads(server), 2) << server.Output();
    expectRanks("once the mirror is in");
}

TEST(SharedRedisTest, TwoServersBehindALoadBalancerKeepOneRowPerPlayer) {
    std::unique_ptr<RedisProcess> redis = RedisProcess::Start();
    if (!redis)
        GTEST_SKIP() << RedisProcess::kMissing;
    ScratchDirectory data1("bopli-server-data"), data2("bopli-server-data");
    // With the default topMaxAge of "0" the top rows are read for every list, so a list from one
    // server shows what was uploaded through the other.
    ServerProcess first(BOPLI_SERVER_BINARY, RedisArguments(data1, *redis));
    ServerProcess second(BOPLI_SERVER_BINARY, RedisArguments(data2, *redis));
    std::unique_ptr<HaproxyProcess> balancer = HaproxyProcess::Start({first.port(), second.port()});
    if (!balancer)
        GTEST_SKIP() << HaproxyProcess::kMissing;

    httplib::Client viaBalancer = PatientClient(balancer->port());
    httplib::Client viaFirst = PatientClient(first.port());
    httplib::Client viaSecond = PatientClient(second.port());
    constexpr int kPlayers = 3;
    std::vector<std::string> ids;
    for (int i = 0; i < kPlayers; ++i)
        ids.push_back(NewPlayer(viaBalancer));
    // Each player's uploads alternate between the servers, directly and through the balancer;
    // player i ends with 100 * (i + 1) coins.
    for (int step = 1; step <= 6; ++step) {
        for (int i = 0; i < kPlayers; ++i) {
            // Steps 1 to 6 go to the first server, the second, the balancer, the second, the first
            // and the balancer.
            httplib::Client& client = step % 3 == 0 ? viaBalancer : step % 2 ? viaFirst : viaSecond;
            // Steps 1 to 5 upload 1000 to 5000 coins and the last one only 100, 200 or 300. The
            // final value is thus the lowest, and a row left from an earlier step would stand
            // above the right ones.
            const auto answer = Update(client, ids[i], step == 6 ? 100 * (i + 1) : step * 1000);
            ASSERT_TRUE(answer && answer->status == 200);
        }
    }
    const json reference = List(viaFirst, ids[0]);
    ASSERT_EQ(reference["top_users"].size(), static_cast<std::size_t>(kPlayers))
        << "one row per player: " << reference.dump();
    // The last player has the most coins: rank 1 expects 100 * (3 + 1 - 1) = 300, and rank 3
    // expects 100.
    for (int rank = 1; rank <= kPlayers; ++rank) {
        const json& row = reference["top_users"][rank - 1];
        EXPECT_EQ(row["rank"], rank);
        EXPECT_EQ(row["criteria"]["coin"], 100 * (kPlayers + 1 - rank));
    }
    // Player 0 ends with 100 coins, the fewest, and so comes last.
    EXPECT_EQ(reference["current_user"]["rank"], kPlayers);
    // The balancer is asked twice, as its requests may reach either server; each list must equal
    // the one from the first server.
    for (httplib::Client* client : {&viaSecond, &viaBalancer, &viaBalancer}) {
        const json list = List(*client, ids[0]);
        EXPECT_EQ(list["top_users"], reference["top_users"]);
        EXPECT_EQ(list["current_user"], reference["current_user"]);
    }
}

}  // namespace
}  // namespace bopli::test
