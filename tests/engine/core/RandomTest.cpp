/*
 * Draws integers from two generators with the same seed in step, checking their range, their
 * coverage and that both yield the same sequence.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace bopli {
namespace {

TEST(RandomTest, IntegerDrawsCoverBothBoundsAndRepeatForASeed) {
    Random a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        seen.insert(v);
        EXPECT_EQ(v, b.Range(-2, 3));
    }
    // -2 to 3 inclusive is six values; 2000 draws make missing one practically impossible.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_GE(a.Range(4, 1), 1);  // reversed bounds are accepted
}

}  // namespace
}  // namespace bopli
