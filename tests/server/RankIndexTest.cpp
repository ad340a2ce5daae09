// RankIndex against a plain sorted set of the same rows, through enough rows that blocks split
// and empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "server/RankIndex.h"

namespace bopli::test {
namespace {

using server::RankIndex;

// The value decides the rank and the moment breaks ties, so the two together identify a row.
struct Row {
    int32_t value;
    int64_t reachedAt;
};

// Larger values first, then earlier moments.
struct RankOrder {
    // Rows equal in both fields compare as equivalent, so the set holds such a row once. As an
    // example, (5, 10) comes before (5, 12), and both come before (4, 0).
    bool operator()(const Row& a, const Row& b) const {
        return a.value != b.value ? a.value > b.value : a.reachedAt < b.reachedAt;
    }
};

// Empty when the index ranks every row of `rows`, and rows it does not hold, as the set does.
std::string Differences(const RankIndex& index, const std::set<Row, RankOrder>& rows) {
    // The loop below visits only the rows of the set, so a surplus row in the index could
    // otherwise go unseen.
    if (index.size() != rows.size())
        return "size " + std::to_string(index.size()) + " of " + std::to_string(rows.size());
    int64_t ahead = 0;
    for (const Row& row : rows) {
        if (!index.Contains(row.value, row.reachedAt) ||
            index.Ahead(row.value, row.reachedAt) != ahead ||
            index.AheadOfRow(row.value, row.reachedAt) != ahead)
            return "row " + std::to_string(ahead);
        // With the same value and the next moment, this row sorts directly after `row`, and no
        // held row can lie between them. Ahead must therefore count `row` too and give `ahead +
        // 1`, while AheadOfRow must give a result that tests false.
        const Row missing{row.value, row.reachedAt + 1};
        if (!rows.contains(missing) && (index.Contains(missing.value, missing.reachedAt) ||
                                        index.AheadOfRow(missing.value, missing.reachedAt) ||
                                        index.Ahead(missing.value, missing.reachedAt) != ahead + 1))
            return "a missing row after " + std::to_string(ahead);
        ++ahead;
    }
    return "";
}

struct Filling {
    const char* name;
    int direction;  // 0: random order, 1: rank order, -1: reverse rank order; 2: all at once

    friend void PrintTo(const Filling& filling, std::ostream* out) { *out << filling.name; }
};

class RankIndexTest : public testing::TestWithParam<Filling> {};

TEST_P(RankIndexTest, RanksAsASortedSetWhileRowsComeAndGo) {
    // The fixed seed gives the same rows and moves on each run.
    std::mt19937 random(11);
    std::vector<Row> rows;
    // 5000 rows over 40 values make about 125 ties per value. The even moments leave each odd one
    // free, so the probe at `reachedAt + 1` in Differences is not skipped.
    for (int64_t moment = 0; moment < 5000; ++moment)
        rows.push_back({static_cast<int32_t>(random() % 40), 2 * moment});
    if (GetParam().direction == 1 || GetParam().direction == -1)
        std::sort(rows.begin(), rows.end(), RankOrder());
    if (GetParam().direction < 0)
        std::reverse(rows.begin(), rows.end());
    RankIndex index;
    std::set<Row, RankOrder> reference(rows.begin(), rows.end());
    if (GetParam().direction == 2) {
        std::vector<std::pair<int32_t, int64_t>> pairs;
        for (const Row& row : rows)
            pairs.emplace_back(row.value, row.reachedAt);
        // The reference holds this pair once, so Assign must not count it twice.
        pairs.push_back(pairs.front());
        index.Insert(7, 1);  // replaced by the rows
        index.Assign(pairs);
    } else {
        for (const Row& row : rows)
            index.Insert(row.value, row.reachedAt);
    }
    index.Insert(rows[0].value, rows[0].reachedAt);  // again: no second row
    ASSERT_EQ(Differences(index, reference), "");
    // Rows move to new values at new moments, then most go.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 2000; ++i) {
            // `rows` keeps the original rows, so a row that was already moved can be drawn again;
            // the failed erase then skips it.
            const Row& row = rows[random() % rows.size()];
            if (!reference.erase(row))
                continue;
            index.Erase(row.value, row.reachedAt);
            // Round 0 uses moments 100000 to 103998 and round 1 starts at 200000, all above the
            // original maximum of 9998, so a moved row cannot collide with a held one.
            const Row moved{static_cast<int32_t>(random() % 40), 100000 * (round + 1) + 2 * i};
            index.Insert(moved.value, moved.reachedAt);
            reference.insert(moved);
        }
        ASSERT_EQ(Differences(index, reference), "") << "round " << round;
    }
    // The loop walks a copy because it erases from `reference`. About one row in ten stays.
    for (const Row& row : std::vector<Row>(reference.begin(), reference.end())) {
        if (random() % 10 != 0) {
            index.Erase(row.value, row.reachedAt);
            reference.erase(row);
        }
    }
    EXPECT_EQ(Differences(index, reference), "");
}

INSTANTIATE_TEST_SUITE_P(Fillings, RankIndexTest,
                         testing::Values(Filling{"RandomOrder", 0}, Filling{"RankOrder", 1},
                                         Filling{"ReverseRankOrder", -1}, Filling{"AllAtOnce", 2}),
                         [](const testing::TestParamInfo<Filling>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace bopli::test
