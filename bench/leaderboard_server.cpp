// bopli-server under load on loopback: 64 keep-alive connections asking for lists, uploading
// progress, or asking /healthz (the ceiling of the HTTP stack), against a store seeded with a
// million users, on each backend. Plain HTTP, so that the figures are the server's own.
// BOPLI_BENCH_USERS and BOPLI_BENCH_SECONDS shrink a run.
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "server/RedisStore.h"
#include "server/SqliteStore.h"
#include "support/LeaderboardServers.h"

namespace {

using namespace bopli;
using Clock = std::chrono::steady_clock;

// Drive runs one client and one thread per connection, and the server's thread count is derived
// from this number too.
constexpr int kConnections = 64;
constexpr const char* kQuery = "?package_name=com.bopli.game";

// An unset variable and an empty one both give the fallback. Values are read as whole numbers.
int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// Writes i + 1 as 32 lower-case hex digits padded with zeros, so index 0 ends in 1 and index 254
// ends in ff. The load generators call this with an index below the user count, so they always
// name a seeded user.
std::string SeedId(int i) {
    return fmt::format("{:032x}", i + 1);
}

std::vector<server::User> SeedUsers(int count) {
    // The fixed seed gives the same users on every run with the same count.
    std::mt19937 random(7);
    std::vector<server::User> users(count);
    for (int i = 0; i < count; ++i) {
        server::User& user = users[i];
        user.id = SeedId(i);
        user.name = fmt::format("Seed{}", i);
        // Cycles through 1 to 110: index 109 gets 110 and index 110 starts again at 1.
        user.avatar = 1 + i % 110;
        user.criteria = {.level = static_cast<int32_t>(random() % 500),
                         .point = 0,
                         .skin = static_cast<int32_t>(random() % 111),
                         .coin = static_cast<int32_t>(random() % 1000000)};
    }
    return users;
}

struct Load {
    double requestsPerSecond = 0;
    double p99Ms = 0;
    long failures = 0;
};

// Each connection sends requests back to back for `seconds`; `target` makes the next one.
template <typename MakeRequest>
Load Drive(int port, double seconds, MakeRequest makeRequest) {
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int c = 0; c < kConnections; ++c) {
        clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
        clients.back()->set_keep_alive(true);
        // Turns off the batching of small packets, which could otherwise add waiting time to the
        // short requests measured here.
        clients.back()->set_tcp_nodelay(true);
        clients.back()->Get("/healthz");  // connect before the clock starts
    }
    std::atomic<bool> running{true};
    std::atomic<long> failures{0};
    // Sized before the threads start. Each thread appends to its own inner vector and the outer
    // one never changes, so no lock is needed.
    std::vector<std::vector<float>> latencies(kConnections);
    std::vector<std::thread> threads;
    const Clock::time_point start = Clock::now();
    for (int c = 0; c < kConnections; ++c) {
        // The index is captured by value because the loop goes on changing it. Everything else is
        // captured by reference, which holds because all threads are joined before these locals go
        // away.
        threads.emplace_back([&, c] {
            // Seeding with the connection index gives each connection its own sequence, the same
            // one in every run.
            std::mt19937 random(c);
            while (running) {
                const Clock::time_point sent = Clock::now();
                if (!makeRequest(*clients[c], random))
                    ++failures;
                // Failed requests are timed and counted like the others, so a throughput figure
                // should be read together with the failure count.
                latencies[c].push_back(
                    std::chrono::duration<float, std::milli>(Clock::now() - sent).count());
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    running = false;
    for (std::thread& thread : threads)
        thread.join();
    // Requests in flight when the flag drops still finish and are counted, so the clock is read
    // after the joins. If the last reply arrives 20 ms late, a 3 s run is divided by 3.02 s.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<float> all;
    for (const auto& samples : latencies)
        all.insert(all.end(), samples.begin(), samples.end());
    std::sort(all.begin(), all.end());
    Load load;
    load.requestsPerSecond = static_cast<double>(all.size()) / elapsed;
    // With 1,000 samples this takes index 990 of the sorted list. The index stays below the size
    // for any non-empty list.
    load.p99Ms = all.empty() ? 0 : all[all.size() * 99 / 100];
    load.failures = failures;
    return load;
}

// Runs the three loads one after another against the same server. Updates come last because they
// write to the store, so the list requests are measured on the data as seeded. SQLite figures
// carry no suffix; those of another backend get its name, such as "_redis".
void Report(const std::string& backend, int users, int port, double seconds) {
    const std::string suffix = backend == "sqlite" ? "" : "_" + backend;
    const Load health = Drive(port, seconds, [](httplib::Client& client, std::mt19937&) {
        const auto result = client.Get("/healthz");
        return result && result->status == 200;
    });
    const Load list = Drive(port, seconds, [users](httplib::Client& client, std::mt19937& random) {
        static const char* kOrders[] = {"level", "coin", "skin"};
        const auto result =
            client.Get(fmt::format("/leaderboard/list{}&user_id={}&order_by={}", kQuery,
                                   SeedId(random() % users), kOrders[random() % 3]));
        return result && result->status == 200;
    });
    const Load update = Drive(port, seconds, [users](httplib::Client& client, std::mt19937& random) {
        // Doubled braces come out as single ones in the JSON. The random values use the same
        // ranges as SeedUsers, so updates keep the spread of the data.
        const std::string body = fmt::format(
            R"({{"user_id":"{}","total_criteria":{{"level":{},"point":0,"skin":{},"coin":{}}}}})",
            SeedId(random() % users), random() % 500, random() % 111, random() % 1000000);
        const auto result =
            client.Post(fmt::format("/leaderboard/update{}", kQuery), body, "application/json");
        return result && result->status == 200;
    });
    std::printf("%s: %d users, %d connections; failures: healthz %ld, list %ld, update %ld\n",
                backend.c_str(), users, kConnections, health.failures, list.failures,
                update.failures);
    std::printf("FIGURE healthz_rps%s %.0f req/s\n", suffix.c_str(), health.requestsPerSecond);
    std::printf("FIGURE healthz_p99_ms%s %.2f ms\n", suffix.c_str(), health.p99Ms);
    std::printf("FIGURE leaderboard_list_rps%s %.0f req/s\n", suffix.c_str(),
                list.requestsPerSecond);
    std::printf("FIGURE leaderboard_list_p99_ms%s %.2f ms\n", suffix.c_str(), list.p99Ms);
    // The share of the plain HTTP rate that a list request reaches: 20,000 against 50,000 requests
    // per second prints 0.40.
    std::printf("FIGURE list_over_healthz%s %.2f x\n", suffix.c_str(),
                list.requestsPerSecond / health.requestsPerSecond);
    std::printf("FIGURE leaderboard_update_rps%s %.0f req/s\n", suffix.c_str(),
                update.requestsPerSecond);
    std::printf("FIGURE leaderboard_update_p99_ms%s %.2f ms\n", suffix.c_str(), update.p99Ms);
    // Output to a pipe is buffered, so flushing makes these figures visible before the next
    // backend starts its long seeding.
    std::fflush(stdout);
}

// 64 connections + 8 gives 72 threads, so there are more threads than clients holding a connection
// open.
std::vector<std::string> ServerArguments(const test::ScratchDirectory& data) {
    return {"--data-dir", data.path().string(), "--plain-http", "--rate",
            "0",          "--no-access-log",    "--threads",    std::to_string(kConnections + 8)};
}

}  // namespace

int main() {
    const int users = Setting("BOPLI_BENCH_USERS", 1000000);
    const double seconds = Setting("BOPLI_BENCH_SECONDS", 3);
    const std::vector<server::User> seeded = SeedUsers(users);

    {
        test::ScratchDirectory data("bopli-bench-sqlite");
        // The store is a temporary, destroyed at the end of this statement, so the import is
        // finished and closed before the server process opens the database. The enclosing block
        // then ends the server before its directory, and both before the Redis run.
        server::SqliteStore(data.path() / "leaderboard.db").Import(seeded);
        test::ServerProcess server(BOPLI_SERVER_BINARY, ServerArguments(data));
        Report("sqlite", users, server.port(), seconds);
    }

    std::unique_ptr<test::RedisProcess> redis = test::RedisProcess::Start();
    // Without Redis the program still succeeds, with the SQLite figures alone.
    if (!redis) {
        std::printf("%s\n", test::RedisProcess::kMissing);
        return 0;
    }
    server::RedisAddress address;
    address.port = redis->port();
    server::RedisStore(address).Import(seeded);
    test::ScratchDirectory data("bopli-bench-redis");
    std::vector<std::string> arguments = ServerArguments(data);
    arguments.insert(arguments.end(),
                     {"--storage", "redis", "--redis-port", std::to_string(redis->port())});
    // Declared after the directory and the Redis process, so it is destroyed before them and the
    // server never outlives what it uses.
    test::ServerProcess server(BOPLI_SERVER_BINARY, arguments);
    Report("redis", users, server.port(), seconds);
    return 0;
}
