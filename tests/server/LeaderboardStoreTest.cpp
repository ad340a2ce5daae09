/*
 * Tests the leaderboard store directly, with no HTTP or JSON in between, and runs the same cases
 * on SQLite and on Redis, so both must rank alike. Tests make users, upload a whole set of
 * criteria with UpdateCriteria and read the order back with List. List takes the asking user's id,
 * the criterion to rank by and the number of top rows, and also returns that user's own row.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <thread>

#include "StoreBackends.h"

namespace bopli::test {
namespace {

using server::Criteria;
using server::Ordering;

// Copies the names in rank order, so the result stays valid when the standing was a temporary.
std::vector<std::string> Names(const server::Standing& standing) {
    std::vector<std::string> names;
    for (const server::RankRow& row : standing.top)
        names.push_back(row.name);
    return names;
}

TEST_P(StoreTest, RanksLargestFirstAndTiesByWhoReachedTheValueFirst) {
    // The order of creation matters: it breaks ties on values that nobody has raised.
    const auto a = AddUser('a', "Ann"), b = AddUser('b', "Bob"), c = AddUser('c', "Cid");
    ASSERT_TRUE(store().UpdateCriteria(a.id, {.level = 3, .coin = 100}));
    ASSERT_TRUE(store().UpdateCriteria(b.id, {.level = 3, .coin = 200}));
    ASSERT_TRUE(store().UpdateCriteria(c.id, {.level = 9, .coin = 100}));
    // Uploading the same coins again, with another level, keeps Ann's moment.
    ASSERT_TRUE(store().UpdateCriteria(a.id, {.level = 4, .point = 7, .coin = 100}));

    const auto coins = store().List(c.id, Ordering::Coin, 50);
    ASSERT_TRUE(coins);
    // Bob leads with 200. Ann and Cid both have 100, and Ann had it first.
    EXPECT_EQ(Names(*coins), (std::vector<std::string>{"Bob", "Ann", "Cid"}));
    // The upload replaced level and point but left the moment for coins alone, so each criterion
    // keeps its own.
    EXPECT_EQ(coins->top[1].criteria, (Criteria{.level = 4, .point = 7, .coin = 100}));
    EXPECT_EQ(coins->own.name, "Cid");
    EXPECT_EQ(coins->own.rank, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(coins->top[i].rank, i + 1);

    // Ann's second upload counts here: Cid 9, Ann 4, Bob 3.
    EXPECT_EQ(Names(*store().List(a.id, Ordering::Level, 50)),
              (std::vector<std::string>{"Cid", "Ann", "Bob"}));
    // All skins at zero: the order of creation.
    EXPECT_EQ(Names(*store().List(a.id, Ordering::Skin, 50)),
              (std::vector<std::string>{"Ann", "Bob", "Cid"}));

    // Reaching 200 later than Bob ranks Cid behind him.
    ASSERT_TRUE(store().UpdateCriteria(c.id, {.level = 9, .coin = 200}));
    EXPECT_EQ(Names(*store().List(a.id, Ordering::Coin, 50)),
              (std::vector<std::string>{"Bob", "Cid", "Ann"}));
}

TEST_P(StoreTest, OwnRowKeepsItsTrueRankBeyondTheTopRows) {
    std::vector<server::User> users;
    for (int i = 0; i < 60; ++i) {
        // The id is i + 1 as 32 hexadecimal digits with leading zeros, so ids differ and have the
        // full length.
        const server::User user = MakeUser(fmt::format("{:032x}", i + 1), fmt::format("P{}", i));
        ASSERT_TRUE(store().CreateUser(user));
        // Coins fall from 1000 to 941 without a tie, so user i has rank i + 1.
        ASSERT_TRUE(store().UpdateCriteria(user.id, {.coin = 1000 - i}));
        users.push_back(user);
    }
    // User 57 has 943 coins and rank 58, eight places below the last of the 50 top rows.
    const auto standing = store().List(users[57].id, Ordering::Coin, 50);
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->top.size(), 50u);
    EXPECT_EQ(standing->top.front().name, "P0");
    EXPECT_EQ(standing->top.back().name, "P49");
    EXPECT_EQ(standing->own.rank, 58);
    EXPECT_EQ(standing->own.criteria.coin, 1000 - 57);
}

TEST_P(StoreTest, IdsAndNamesAreUniqueAndUnknownIdsChangeNothing) {
    const auto ann = AddUser('a', "Ann");
    // First a taken name with a new id, then a taken id with a new name; either is enough to
    // refuse.
    EXPECT_FALSE(store().CreateUser(MakeUser(std::string(32, 'b'), "Ann")));
    EXPECT_FALSE(store().CreateUser(MakeUser(ann.id, "Other")));
    // Names match exactly, as the game compares them.
    EXPECT_TRUE(store().CreateUser(MakeUser(std::string(32, 'c'), "ann")));
    const std::string stranger(32, 'f');
    // An update for an unknown id must not create the user; the lookups after it would reveal one.
    EXPECT_FALSE(store().UpdateCriteria(stranger, {.coin = 5}));
    EXPECT_FALSE(store().FindUser(stranger));
    EXPECT_FALSE(store().List(stranger, Ordering::Coin, 50));

    const auto found = store().FindUser(ann.id);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "Ann");
    EXPECT_EQ(found->avatar, 3);
    // The refused users left no row. Both remaining ones have zero coins, so they stand in order
    // of creation.
    EXPECT_EQ(Names(*store().List(ann.id, Ordering::Coin, 50)),
              (std::vector<std::string>{"Ann", "ann"}));
}

// Writers that meet at the write connection are committed together; every one lands.
TEST_P(StoreTest, ConcurrentUpdatesAllLandAndRankConsistently) {
    constexpr int kWriters = 8, kUpdates = 40;
    std::vector<server::User> users;
    for (int w = 0; w < kWriters; ++w)
        users.push_back(AddUser(static_cast<char>('a' + w), fmt::format("W{}", w)));
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            // Writer w ends at 40 * (w + 1), so the final values run from 40 to 320 without ties
            // and the order does not depend on timing.
            for (int n = 1; n <= kUpdates; ++n)
                EXPECT_TRUE(store().UpdateCriteria(users[w].id, {.coin = n * (w + 1)}));
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    const auto standing = store().List(users[0].id, Ordering::Coin, kWriters);
    ASSERT_TRUE(standing);
    for (int i = 0; i < kWriters; ++i) {
        // Row 0 is W7 with 40 * 8 = 320 coins, and row 7 is W0 with 40. A lost last update would
        // change a value.
        EXPECT_EQ(standing->top[i].name, fmt::format("W{}", kWriters - 1 - i));
        EXPECT_EQ(standing->top[i].criteria.coin, kUpdates * (kWriters - i));
    }
    EXPECT_EQ(standing->own.rank, kWriters);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, testing::Values(Backend::Sqlite, Backend::Redis),
                         BackendName);

}  // namespace
}  // namespace bopli::test
