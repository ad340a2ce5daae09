// The rank mirror of a Redis store against Redis's own ordering, on a real redis-server.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <hiredis/hiredis.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <random>
#include <thread>

#include "server/EventLoop.h"
#include "server/RankMirror.h"
#include "server/RedisStore.h"
#include "support/LeaderboardServers.h"

namespace bopli::test {
namespace {

using server::kOrderings;
using server::Ordering;
using Clock = std::chrono::steady_clock;

server::RedisAddress AddressOf(const RedisProcess& redis) {
    server::RedisAddress address;
    address.port = redis.port();
    return address;
}

server::RedisPipeline::Connector ConnectorOf(const RedisProcess& redis) {
    return [port = redis.port()] {
        server::RedisContext context(redisConnect("127.0.0.1", port));
        if (!context || context->err)
            throw server::StoreError("cannot connect");
        return context;
    };
}

// Commands of the test's own, straight to Redis.
class RedisCommands {
public:
    explicit RedisCommands(const RedisProcess& redis) : m_pipeline(ConnectorOf(redis)) {}

    server::RedisReply Run(std::vector<std::string> arguments) {
        return m_pipeline.Run(std::move(arguments));
    }
    std::string Text(std::vector<std::string> arguments) {
        server::RedisReply reply = Run(std::move(arguments));
        return reply->type == REDIS_REPLY_STRING ? std::string(reply->str, reply->len) : "";
    }
    int64_t Version() { return std::atoll(Text({"GET", "{bopli}:version"}).c_str()); }

private:
    server::RedisPipeline m_pipeline;
};

server::User Seeded(int i, int32_t coin) {
    return server::User{.id = fmt::format("{:032x}", i + 1),
                        .name = fmt::format("P{}", i),
                        .avatar = 1,
                        .criteria = {.level = i % 4, .point = 0, .skin = i % 3, .coin = coin}};
}

// Empty when the mirror counts every user's rank in every ordering as Redis orders the sets
// (ZREVRANK), at the version Redis is at now; else the first difference.
std::string Differences(server::RankMirror& mirror, RedisCommands& redis,
                        const std::vector<server::User>& users) {
    const int64_t version = redis.Version();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!mirror.Holds(version) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!mirror.Holds(version))
        return fmt::format("the mirror does not reach version {}", version);
    for (const server::User& user : users) {
        for (Ordering ordering : kOrderings) {
            const std::string name = server::OrderingName(ordering);
            const std::string key = "{bopli}:user:" + user.id;
            const std::string member = redis.Text({"HGET", key, "m_" + name});
            const int32_t value = std::atoi(redis.Text({"HGET", key, name}).c_str());
            const server::RedisReply rank = redis.Run({"ZREVRANK", "{bopli}:rank:" + name, member});
            const std::optional<int64_t> ahead =
                mirror.Ahead(ordering, value, *server::MemberTick(member), version);
            if (!ahead || *ahead != rank->integer)
                return fmt::format("{} of {}: Redis {}, mirror {}", name, user.name, rank->integer,
                                   ahead ? std::to_string(*ahead) : "none");
        }
    }
    return "";
}

// Few distinct values, so that most rows tie and rank by the moment they reached their value.
TEST(RankMirrorTest, RanksAndTiesEqualRedisOrderingWhileUpdatesArrive) {
    std::unique_ptr<RedisProcess> redis = RedisProcess::Start();
    if (!redis)
        GTEST_SKIP() << RedisProcess::kMissing;
    server::RedisStore writer(AddressOf(*redis), server::RedisStore::Ranks::ByRedis);
    RedisCommands commands(*redis);
    std::vector<server::User> users;
    for (int i = 0; i < 300; ++i)
        users.push_back(Seeded(i, i % 7));
    writer.Import(users);

    std::atomic<bool> paused{false}, stop{false};
    std::atomic<int> running{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < 2; ++w) {
        writers.emplace_back([&, w] {
            std::mt19937 random(w);
            while (!stop) {
                if (paused) {
                    running = running & ~(1 << w);
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    continue;
                }
                running |= 1 << w;
                const server::User& user = users[random() % users.size()];
                writer.UpdateCriteria(user.id, {.level = static_cast<int32_t>(random() % 4),
                                                .skin = static_cast<int32_t>(random() % 3),
                                                .coin = static_cast<int32_t>(random() % 7)});
            }
        });
    }
    // The mirror loads while the writes go on; each round pauses them to compare.
    server::RankMirror mirror(ConnectorOf(*redis), writer.MirrorKeys());
    for (int round = 0; round < 3; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        paused = true;
        while (running != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(Differences(mirror, commands, users), "") << "round " << round;
        paused = false;
    }
    stop = true;
    for (std::thread& thread : writers)
        thread.join();
}

// Ways for the mirror to miss changes; it must load again and come to equal Redis.
struct MissedChanges {
    const char* name;
    bool replacesData;
    std::function<void(RedisProcess&, RedisCommands&)> cause;

    friend void PrintTo(const MissedChanges& changes, std::ostream* out) { *out << changes.name; }
};

class RankMirrorReloadTest : public testing::TestWithParam<MissedChanges> {};

TEST_P(RankMirrorReloadTest, TheMirrorLoadsAgainAndEqualsRedis) {
    std::unique_ptr<RedisProcess> redis = RedisProcess::Start();
    if (!redis)
        GTEST_SKIP() << RedisProcess::kMissing;
    auto writer =
        std::make_unique<server::RedisStore>(AddressOf(*redis), server::RedisStore::Ranks::ByRedis);
    RedisCommands commands(*redis);
    std::vector<server::User> users;
    for (int i = 0; i < 20; ++i)
        users.push_back(Seeded(i, 10 * i));
    writer->Import(users);
    server::RankMirror mirror(ConnectorOf(*redis), writer->MirrorKeys());
    ASSERT_EQ(Differences(mirror, commands, users), "");

    GetParam().cause(*redis, commands);
    writer =
        std::make_unique<server::RedisStore>(AddressOf(*redis), server::RedisStore::Ranks::ByRedis);
    // Other users, whose values and moments land where the old rows were.
    std::vector<server::User> others;
    for (int i = 0; i < 12; ++i)
        others.push_back(Seeded(100 + i, 1000 - 10 * i));
    writer->Import(others);
    for (const server::User& user : users)
        writer->UpdateCriteria(user.id, {.level = 1, .skin = 2, .coin = 5});
    if (GetParam().replacesData)
        users.clear();
    users.insert(users.end(), others.begin(), others.end());
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    std::string differences = Differences(mirror, commands, users);
    while (!differences.empty() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        differences = Differences(mirror, commands, users);
    }
    EXPECT_EQ(differences, "");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, RankMirrorReloadTest,
    testing::Values(
        MissedChanges{"RedisRestartsWithOtherData", true,
                      [](RedisProcess& redis, RedisCommands&) {
                          redis.Crash();
                          redis.Restart();
                          RedisCommands(redis).Run({"FLUSHALL"});
                      }},
        MissedChanges{"DataReplacedUnderAnOpenConnection", true,
                      [](RedisProcess&, RedisCommands& commands) { commands.Run({"FLUSHALL"}); }},
        // The next change is missing from the stream; the one after it would move a row the
        // mirror does not hold and add one that is not there.
        MissedChanges{"TheStreamSkipsAChange", false,
                      [](RedisProcess&, RedisCommands& commands) {
                          const int64_t next = commands.Version() + 2;
                          commands.Run({"XADD", "{bopli}:changes", fmt::format("0-{}", next),
                                        "coin", "0 1 999999 7"});
                          commands.Run({"SET", "{bopli}:version", std::to_string(next)});
                      }}),
    [](const testing::TestParamInfo<MissedChanges>& info) { return info.param.name; });

// Two stores on one Redis, as two servers are: a write through one is in the rank that the
// other counts right after it, while a crowd of other writes keeps the other's mirror busy.
// A target with a rival that moves across it through the first store, above a crowd that
// three writers keep moving, so that the second store's mirror always has changes to apply.
class Rivalry {
public:
    const server::User target = Seeded(0, 500), rival = Seeded(1, 0);

    // False without a redis-server.
    bool Start() {
        m_redis = RedisProcess::Start();
        if (!m_redis)
            return false;
        first.emplace(AddressOf(*m_redis), server::RedisStore::Ranks::ByRedis);
        second.emplace(AddressOf(*m_redis));
        for (int i = 0; i < 100; ++i)
            m_crowd.push_back(Seeded(10 + i, 0));
        first->Import(m_crowd);
        first->Import({target, rival});
        return true;
    }
    // The crowd stays below the target, so only the rival moves its rank.
    void StartWriters() {
        for (int w = 0; w < 3; ++w) {
            m_writers.emplace_back([this, w] {
                std::mt19937 random(w);
                while (!m_stop)
                    first->UpdateCriteria(m_crowd[random() % m_crowd.size()].id,
                                          {.coin = static_cast<int32_t>(random() % 400)});
            });
        }
    }
    // Puts the rival ahead of the target in even rounds, behind it in odd ones; the target's
    // rank after it.
    int64_t MoveRival(int round) {
        const bool ahead = round % 2 == 0;
        EXPECT_TRUE(first->UpdateCriteria(rival.id, {.coin = ahead ? 900 : 100}));
        return ahead ? 2 : 1;
    }
    ~Rivalry() {
        m_stop = true;
        for (std::thread& writer : m_writers)
            writer.join();
    }

    std::optional<server::RedisStore> first, second;

private:
    std::unique_ptr<RedisProcess> m_redis;
    std::vector<server::User> m_crowd;
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_writers;
};

struct RankPath {
    const char* name;
    bool onEventLoop;

    friend void PrintTo(const RankPath& path, std::ostream* out) { *out << path.name; }
};

class ReadYourWritesTest : public testing::TestWithParam<RankPath> {};

TEST_P(ReadYourWritesTest, AWriteThroughOneStoreIsInTheRankOfTheOther) {
    Rivalry rivalry;
    if (!rivalry.Start())
        GTEST_SKIP() << RedisProcess::kMissing;
    server::RedisStore& second = *rivalry.second;
    const std::string& target = rivalry.target.id;
    boost::asio::io_context loop;
    auto rankOfTarget = [&] {
        if (!GetParam().onEventLoop)
            return second.Rank(target, Ordering::Coin)->rank;
        std::optional<int64_t> rank;
        boost::asio::post(loop, [&] {
            second.RankAsync(target, Ordering::Coin,
                             [&](std::optional<server::RankRow> own, std::exception_ptr) {
                                 rank = own ? own->rank : -1;
                             });
        });
        server::SetCurrentEventLoop(&loop);
        while (!rank)
            loop.run_one();
        server::SetCurrentEventLoop(nullptr);
        return *rank;
    };

    rivalry.StartWriters();
    for (int round = 0; round < 200; ++round) {
        const int64_t expected = rivalry.MoveRival(round);
        EXPECT_EQ(rankOfTarget(), expected) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ReadYourWritesTest,
                         testing::Values(RankPath{"OnAWorkerThread", false},
                                         RankPath{"OnAnEventLoop", true}),
                         [](const testing::TestParamInfo<RankPath>& info) {
                             return info.param.name;
                         });

// Lists asked on an event loop, gathered in the turns their commands wait to be written.
class LoopLists {
public:
    explicit LoopLists(server::RedisStore& store) : m_store(store) {
        server::SetCurrentEventLoop(&m_loop);
    }
    ~LoopLists() { server::SetCurrentEventLoop(nullptr); }

    // Asks for the rank now; Run gives it.
    std::size_t Ask(const std::string& id) {
        const std::size_t index = m_ranks.size();
        m_ranks.push_back(std::nullopt);
        m_store.RankAsync(id, Ordering::Coin,
                          [this, index](std::optional<server::RankRow> own, std::exception_ptr) {
                              m_ranks[index] = own ? own->rank : -1;
                          });
        return index;
    }
    // The ranks asked, once all are in (-1 for a failure); none after a few seconds.
    std::optional<std::vector<int64_t>> Run() {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (Clock::now() < deadline) {
            if (std::all_of(m_ranks.begin(), m_ranks.end(), [](auto& rank) { return rank; })) {
                std::vector<int64_t> ranks;
                for (const std::optional<int64_t>& rank : m_ranks)
                    ranks.push_back(*rank);
                m_ranks.clear();
                m_loop.poll();  // what is left of this turn, such as the ends of writes
                return ranks;
            }
            m_loop.run_for(std::chrono::milliseconds(1));
        }
        return std::nullopt;
    }

private:
    server::RedisStore& m_store;
    boost::asio::io_context m_loop;
    std::vector<std::optional<int64_t>> m_ranks;
};

// Lists asked together share the loop's reads of the version; each still gets its own row,
// also when they wait for the connection to open.
TEST(RedisLoopListsTest, ListsAskedTogetherEachGetTheirOwnRank) {
    std::unique_ptr<RedisProcess> redis = RedisProcess::Start();
    if (!redis)
        GTEST_SKIP() << RedisProcess::kMissing;
    std::vector<server::User> users;
    for (int i = 0; i < 40; ++i)
        users.push_back(Seeded(i, 1000 - i));
    server::RedisStore(AddressOf(*redis), server::RedisStore::Ranks::ByRedis).Import(users);
    server::RedisStore store(AddressOf(*redis));
    LoopLists lists(store);
    for (int round = 0; round < 3; ++round) {
        std::vector<int64_t> expected;
        for (int i = 0; i < static_cast<int>(users.size()); ++i) {
            const int user = (i * 7 + round) % static_cast<int>(users.size());
            lists.Ask(users[user].id);
            expected.push_back(user + 1);
        }
        EXPECT_EQ(lists.Run(), expected) << "round " << round;
    }
}

// A list asked while an earlier one waits for its reply does not take that one's version,
// which was read before the list's own write: the rival's write in between is in its rank.
TEST(RedisLoopListsTest, AListDoesNotTakeAVersionReadBeforeItArrived) {
    Rivalry rivalry;
    if (!rivalry.Start())
        GTEST_SKIP() << RedisProcess::kMissing;
    const std::string& target = rivalry.target.id;
    LoopLists lists(*rivalry.second);
    lists.Ask(target);
    ASSERT_TRUE(lists.Run());  // the connection is open

    rivalry.StartWriters();
    for (int round = 0; round < 200; ++round) {
        lists.Ask(target);  // written at once; its reply waits for the loop
        const int64_t expected = rivalry.MoveRival(round);
        const std::size_t after = lists.Ask(target);
        const std::optional<std::vector<int64_t>> ranks = lists.Run();
        ASSERT_TRUE(ranks) << "round " << round;
        EXPECT_EQ((*ranks)[after], expected) << "round " << round;
    }
}

}  // namespace
}  // namespace bopli::test
