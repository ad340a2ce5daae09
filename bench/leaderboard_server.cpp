// bopli-server under load on loopback, against a store seeded with a million users, measured
// with wrk (with the benchmark's own client where wrk is missing):
// - on each backend, 64 keep-alive connections asking /healthz (the ceiling of the HTTP
//   stack), lists, or uploads, over plain HTTP without the access log (the fast path), and
//   lists with the defaults (HTTPS, access log on) beside it;
// - SQLite: the time from start to the first correct list answer, and the memory under load;
// - Redis: lists through HAProxy with 1, 2 and 3 servers on the one Redis, with their default
//   event loops and with one each; the time the rank mirror takes to load, and its memory;
// - /healthz p99 for other clients while 10,000 idle connections and 500 slow senders are
//   held open, and the memory that a header flood costs.
// BOPLI_BENCH_USERS and BOPLI_BENCH_SECONDS shrink a run; BOPLI_BENCH_ONLY=redis measures the
// Redis backend alone, without the scaling runs.
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <thread>
#include <vector>

#include "HeldConnections.h"
#include "WrkRun.h"
#include "server/RedisStore.h"
#include "server/SqliteStore.h"
#include "support/LeaderboardServers.h"

namespace {

using namespace bopli;
using Clock = std::chrono::steady_clock;

constexpr int kConnections = 64;
constexpr int kLoadThreads = 4;
constexpr const char* kQuery = "?package_name=com.bopli.game";
constexpr const char* kOrders[] = {"level", "coin", "skin"};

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

// The rank of a seeded user before any upload: larger values first, ties by seeding order.
int64_t SeededRank(const std::vector<server::User>& users, int user, server::Ordering ordering) {
    const int32_t own = users[user].criteria.ValueOf(ordering);
    int64_t ahead = 0;
    for (int i = 0; i < static_cast<int>(users.size()); ++i) {
        const int32_t value = users[i].criteria.ValueOf(ordering);
        ahead += value > own || (value == own && i < user);
    }
    return ahead + 1;
}

enum class Kind { Healthz, List, Update };

// The Lua scripts through which wrk makes list and upload requests for random seeded users.
class WrkScripts {
public:
    explicit WrkScripts(int users) {
        const std::string common = fmt::format(
            "local users = {}\n"
            "local orders = {{'level', 'coin', 'skin'}}\n"
            "local threads = 0\n"
            "function setup(thread) threads = threads + 1; thread:set('seed', threads) end\n"
            "function init(args) math.randomseed(seed * 7919) end\n"
            "local function id() return string.format('%032x', math.random(users)) end\n",
            users);
        std::ofstream(m_directory.path() / "list.lua")
            << common << "request = function() return wrk.format('GET', "
            << "'/leaderboard/list" << kQuery
            << "&user_id=' .. id() .. '&order_by=' .. orders[math.random(3)]) end\n";
        std::ofstream(m_directory.path() / "update.lua")
            << common << "request = function()\n"
            << "  local body = string.format('{\"user_id\":\"%s\",\"total_criteria\":"
               "{\"level\":%d,\"point\":0,\"skin\":%d,\"coin\":%d}}', id(), math.random(0, 499), "
               "math.random(0, 110), math.random(0, 999999))\n"
            << "  return wrk.format('POST', '/leaderboard/update" << kQuery
            << "', {['Content-Type'] = 'application/json'}, body)\nend\n";
    }

    std::string Path(Kind kind) const {
        if (kind == Kind::Healthz)
            return "";
        return (m_directory.path() / (kind == Kind::List ? "list.lua" : "update.lua")).string();
    }

private:
    test::ScratchDirectory m_directory{"bopli-bench-wrk"};
};

struct Load {
    double requestsPerSecond = 0;
    double p99Ms = 0;
    long failures = 0;
};

// The benchmark's own client, where wrk is missing: each connection sends requests back to
// back for `seconds`.
Load DriveOwnClient(const std::string& base, Kind kind, int users, int connections,
                    double seconds) {
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int c = 0; c < connections; ++c) {
        clients.push_back(std::make_unique<httplib::Client>(base));
        clients.back()->enable_server_certificate_verification(false);
        clients.back()->set_keep_alive(true);
        clients.back()->Get("/healthz");  // connect before the clock starts
    }
    std::atomic<bool> running{true};
    std::atomic<long> failures{0};
    std::vector<std::vector<float>> latencies(connections);
    std::vector<std::thread> threads;
    const Clock::time_point start = Clock::now();
    for (int c = 0; c < connections; ++c) {
        threads.emplace_back([&, c] {
            std::mt19937 random(c);
            httplib::Client& client = *clients[c];
            while (running) {
                const Clock::time_point sent = Clock::now();
                const std::string id = SeedId(random() % users);
                httplib::Result result =
                    kind == Kind::Healthz ? client.Get("/healthz")
                    : kind == Kind::List
                        ? client.Get(fmt::format("/leaderboard/list{}&user_id={}&order_by={}",
                                                 kQuery, id, kOrders[random() % 3]))
                        : client.Post(
                              fmt::format("/leaderboard/update{}", kQuery),
                              fmt::format(R"({{"user_id":"{}","total_criteria":)"
                                          R"({{"level":{},"point":0,"skin":{},"coin":{}}}}})",
                                          id, random() % 500, random() % 111, random() % 1000000),
                              "application/json");
                if (!result || result->status != 200)
                    ++failures;
                latencies[c].push_back(
                    std::chrono::duration<float, std::milli>(Clock::now() - sent).count());
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    running = false;
    for (std::thread& thread : threads)
        thread.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<float> all;
    for (const auto& samples : latencies)
        all.insert(all.end(), samples.begin(), samples.end());
    std::sort(all.begin(), all.end());
    return Load{static_cast<double>(all.size()) / elapsed,
                all.empty() ? 0 : all[all.size() * 99 / 100], failures};
}

class Bench {
public:
    Bench(int users, double seconds) : m_users(users), m_seconds(seconds), m_scripts(users) {}

    bool wrk() const { return m_wrk; }

    Load Measure(const std::string& base, Kind kind, int connections = kConnections) const {
        if (m_wrk) {
            const std::string url = base + (kind == Kind::Healthz ? "/healthz" : "/");
            const int threads = std::min(kLoadThreads, connections);
            if (auto figures = RunWrk(url, connections, threads, m_seconds, m_scripts.Path(kind)))
                return Load{figures->requestsPerSecond, figures->p99Ms, figures->failures};
            std::printf("wrk failed on %s\n", url.c_str());
            return Load{0, 0, 1};
        }
        return DriveOwnClient(base, kind, m_users, connections, m_seconds);
    }

private:
    int m_users;
    double m_seconds;
    WrkScripts m_scripts;
    bool m_wrk = WrkInstalled();
};

std::string PlainBase(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

void Figure(const std::string& name, double value, const char* unit) {
    std::printf("FIGURE %s %.*f %s\n", name.c_str(), value >= 100 ? 0 : 2, value, unit);
    std::fflush(stdout);
}

// Kilobytes of the process's resident memory now ("VmRSS") or at its peak ("VmHWM").
long MemoryKb(int pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

std::vector<std::string> FastArguments(const test::ScratchDirectory& data,
                                       std::vector<std::string> more = {}) {
    std::vector<std::string> arguments = {
        "--data-dir", data.path().string(), "--plain-http", "--rate", "0", "--no-access-log"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The server's defaults (HTTPS, access log on), without the rate limit the load would hit.
std::vector<std::string> DefaultArguments(const test::ScratchDirectory& data,
                                          std::vector<std::string> more = {}) {
    std::vector<std::string> arguments = {"--data-dir", data.path().string(), "--rate", "0"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// A server answers right away, with ranks counted by the store (the SQLite database, Redis)
// until its rank indexes (SQLite) or its rank mirror (Redis) are in; measure once they are.
// The milliseconds the mirror took to load, from its log line.
double WaitForRankIndexes(const test::ServerProcess& server, const std::string& backend) {
    for (int wait = 0; wait < 1200; ++wait) {
        const std::string output = server.Output();
        if (backend != "sqlite") {
            static const std::regex kLoaded(
                R"(rank mirror: \d+ rows at version \d+ loaded in (\d+) ms)");
            std::smatch match;
            if (std::regex_search(output, match, kLoaded))
                return std::stod(match[1]);
        } else {
            int loaded = 0;
            for (const char* ordering : kOrders)
                loaded += output.find(std::string(ordering) + " ranks of ") != std::string::npos;
            if (loaded == 3)
                return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

// Healthz, lists and uploads on the fast path, then lists with the defaults.
void ReportBackend(const Bench& bench, const std::string& backend, int users,
                   const test::ScratchDirectory& data, const std::vector<std::string>& storage) {
    const std::string suffix = backend == "sqlite" ? "" : "_" + backend;
    Load health, list, update, defaults;
    long rssKb = 0, loadedRssKb = 0;
    double mirrorMs = 0;
    {
        test::ServerProcess server(BOPLI_SERVER_BINARY, FastArguments(data, storage));
        mirrorMs = WaitForRankIndexes(server, backend);
        loadedRssKb = MemoryKb(server.pid(), "VmRSS");
        health = bench.Measure(PlainBase(server.port()), Kind::Healthz);
        list = bench.Measure(PlainBase(server.port()), Kind::List);
        update = bench.Measure(PlainBase(server.port()), Kind::Update);
        rssKb = MemoryKb(server.pid(), "VmHWM");
    }
    {
        test::ServerProcess server(BOPLI_SERVER_BINARY, DefaultArguments(data, storage));
        WaitForRankIndexes(server, backend);
        defaults = bench.Measure("https://127.0.0.1:" + std::to_string(server.port()), Kind::List);
    }
    std::printf(
        "%s: %d users, %d connections, %s; failures: healthz %ld, list %ld, update %ld, "
        "defaults %ld\n",
        backend.c_str(), users, kConnections, bench.wrk() ? "wrk" : "own client", health.failures,
        list.failures, update.failures, defaults.failures);
    Figure("healthz_rps" + suffix, health.requestsPerSecond, "req/s");
    Figure("healthz_p99_ms" + suffix, health.p99Ms, "ms");
    Figure("leaderboard_list_rps" + suffix, list.requestsPerSecond, "req/s");
    Figure("leaderboard_list_p99_ms" + suffix, list.p99Ms, "ms");
    Figure("list_over_healthz" + suffix, list.requestsPerSecond / health.requestsPerSecond, "x");
    Figure("leaderboard_update_rps" + suffix, update.requestsPerSecond, "req/s");
    Figure("leaderboard_update_p99_ms" + suffix, update.p99Ms, "ms");
    Figure("leaderboard_list_rps_defaults" + suffix, defaults.requestsPerSecond, "req/s");
    Figure("defaults_over_fast_path" + suffix, defaults.requestsPerSecond / list.requestsPerSecond,
           "x");
    Figure("server_peak_rss_mb" + suffix, rssKb / 1024.0, "MB");
    if (backend != "sqlite") {
        Figure("rank_mirror_loaded_ms" + suffix, mirrorMs, "ms");
        Figure("server_rss_mb_mirror_loaded" + suffix, loadedRssKb / 1024.0, "MB");
    }
}

// From the start of the process to the first list answer with the right rank.
void ReportStartUp(const std::vector<server::User>& seeded, const test::ScratchDirectory& data) {
    const int user = static_cast<int>(seeded.size()) - 1;
    const int64_t expected = SeededRank(seeded, user, server::Ordering::Coin);
    const Clock::time_point start = Clock::now();
    test::ServerProcess server(BOPLI_SERVER_BINARY, FastArguments(data));
    httplib::Client client("127.0.0.1", server.port());
    int64_t rank = 0;
    for (int attempt = 0; attempt < 1000 && rank == 0; ++attempt) {
        const auto answer = client.Get(
            fmt::format("/leaderboard/list{}&user_id={}&order_by=coin", kQuery, SeedId(user)));
        if (answer && answer->status == 200)
            rank = nlohmann::json::parse(answer->body)["data"]["current_user"]["rank"];
    }
    const double firstAnswerMs =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("sqlite start-up: first list answer rank %lld, expected %lld (%s)\n",
                static_cast<long long>(rank), static_cast<long long>(expected),
                rank == expected ? "right" : "WRONG");
    Figure("sqlite_first_answer_ms", firstAnswerMs, "ms");
    // The rank indexes go on loading in the background; the log says when each is in.
    double loadedMs = 0;
    for (const char* ordering : kOrders) {
        const std::string line =
            fmt::format("{} ranks of {} users loaded in ", ordering, seeded.size());
        for (int wait = 0; wait < 600 && server.Output().find(line) == std::string::npos; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string output = server.Output();
        const std::size_t at = output.find(line);
        if (at != std::string::npos)
            loadedMs = std::max(loadedMs, std::stod(output.substr(at + line.size())));
    }
    Figure("sqlite_rank_indexes_loaded_ms", loadedMs, "ms");
}

// /healthz for 16 other clients, then again while 10,000 idle connections and 500 slow
// senders are held open; then the memory a flood of header lines costs.
void ReportHeldConnections(const Bench& bench, const test::ScratchDirectory& data) {
    test::ServerProcess server(BOPLI_SERVER_BINARY, FastArguments(data));
    const Load alone = bench.Measure(PlainBase(server.port()), Kind::Healthz, 16);
    Load held;
    int idle = 0;
    long reconnects = 0;
    {
        HeldConnections connections(server.port(), 10000, 500);
        idle = connections.idle();
        held = bench.Measure(PlainBase(server.port()), Kind::Healthz, 16);
        reconnects = connections.slowReconnects();
    }
    std::printf(
        "held: %d idle connections, 500 slow senders (%ld cut off and reconnected); "
        "failures %ld\n",
        idle, reconnects, held.failures);
    Figure("healthz_p99_ms_16_clients", alone.p99Ms, "ms");
    Figure("healthz_p99_ms_16_clients_beside_10000_idle_500_slow", held.p99Ms, "ms");
    Figure("healthz_rps_16_clients_beside_10000_idle_500_slow", held.requestsPerSecond, "req/s");

    // 20 clients at once, each sending 400,000 header lines (19 MB) without an end.
    const long before = MemoryKb(server.pid(), "VmRSS");
    std::atomic<int> refused{0};
    std::vector<std::thread> floods;
    for (int c = 0; c < 20; ++c) {
        floods.emplace_back([&] {
            const int fd = ConnectLoopback(server.port());
            std::string lines = "GET /healthz HTTP/1.1\r\nHost: bench\r\n";
            for (int i = 0; i < 400000; ++i)
                lines += fmt::format("X-Flood-{}: {}\r\n", i, i);
            SendAll(fd, lines);
            char answer[64] = {};
            pollfd readable{.fd = fd, .events = POLLIN, .revents = 0};
            if (poll(&readable, 1, 5000) == 1 && recv(fd, answer, sizeof answer - 1, 0) > 0 &&
                std::string_view(answer).starts_with("HTTP/1.1 431"))
                ++refused;
            close(fd);
        });
    }
    for (std::thread& flood : floods)
        flood.join();
    const long after = MemoryKb(server.pid(), "VmHWM");
    std::printf("header flood: %d of 20 refused with 431; RSS %ld kB before, peak %ld kB\n",
                refused.load(), before, after);
    Figure("header_flood_rss_growth_mb", (after - before) / 1024.0, "MB");
}

// Lists through HAProxy with 1, 2 and 3 servers on one Redis: servers with their default
// event loops, whose sum soon passes the machine's cores and what HAProxy relays; then servers
// of one event loop each, where each added server is a share of the work that fits the machine.
void ReportScaling(const Bench& bench, const test::RedisProcess& redis) {
    if (!test::FindProgram("haproxy").size()) {
        std::printf("%s\n", test::HaproxyProcess::kMissing);
        return;
    }
    for (const char* loops : {"0", "1"}) {
        const std::string suffix = std::string(loops) == "0" ? "" : "_1_loop_each";
        std::vector<double> rates;
        for (int count = 1; count <= 3; ++count) {
            std::vector<std::unique_ptr<test::ScratchDirectory>> folders;
            std::vector<std::unique_ptr<test::ServerProcess>> servers;
            std::vector<int> ports;
            for (int i = 0; i < count; ++i) {
                folders.push_back(std::make_unique<test::ScratchDirectory>("bopli-bench-scale"));
                servers.push_back(std::make_unique<test::ServerProcess>(
                    BOPLI_SERVER_BINARY,
                    FastArguments(*folders.back(),
                                  {"--storage", "redis", "--redis-port",
                                   std::to_string(redis.port()), "--io-threads", loops})));
                ports.push_back(servers.back()->port());
            }
            for (const auto& server : servers)
                WaitForRankIndexes(*server, "redis");
            auto balancer = test::HaproxyProcess::Start(ports, 4);
            const Load list = bench.Measure(PlainBase(balancer->port()), Kind::List);
            rates.push_back(list.requestsPerSecond);
            std::printf("%d server(s)%s behind haproxy: failures %ld\n", count, suffix.c_str(),
                        list.failures);
            Figure(fmt::format("redis_list_rps_haproxy_{}_servers{}", count, suffix),
                   list.requestsPerSecond, "req/s");
        }
        Figure("redis_list_scaling_2_over_1" + suffix, rates[1] / rates[0], "x");
        Figure("redis_list_scaling_3_over_1" + suffix, rates[2] / rates[0], "x");
    }
    Figure("cores", std::thread::hardware_concurrency(), "cores");
}

}  // namespace

int main() {
    RaiseDescriptorLimit();
    const int users = Setting("BOPLI_BENCH_USERS", 1000000);
    const double seconds = Setting("BOPLI_BENCH_SECONDS", 3);
    const std::vector<server::User> seeded = SeedUsers(users);
    const Bench bench(users, seconds);
    const char* only = std::getenv("BOPLI_BENCH_ONLY");
    const bool redisOnly = only && std::string_view(only) == "redis";

    if (!redisOnly) {
        test::ScratchDirectory data("bopli-bench-sqlite");
        server::SqliteStore(data.path() / "leaderboard.db").Import(seeded);
        ReportStartUp(seeded, data);
        ReportBackend(bench, "sqlite", users, data, {});
        ReportHeldConnections(bench, data);
    }

    std::unique_ptr<test::RedisProcess> redis = test::RedisProcess::Start();
    if (!redis) {
        std::printf("%s\n", test::RedisProcess::kMissing);
        return 0;
    }
    server::RedisAddress address;
    address.port = redis->port();
    server::RedisStore(address, server::RedisStore::Ranks::ByRedis).Import(seeded);
    test::ScratchDirectory data("bopli-bench-redis");
    ReportBackend(bench, "redis", users, data,
                  {"--storage", "redis", "--redis-port", std::to_string(redis->port())});
    if (!redisOnly)
        ReportScaling(bench, *redis);
    return 0;
}
