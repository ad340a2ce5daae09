/*
 * Checks how coin amounts are grouped in thousands, with dots for Vietnamese and commas for the
 * other languages tried.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/core/GameUtils.h"

namespace bopli {
namespace {

TEST(CoinToStringTest, GroupsThousands) {
    struct Case {
        int coin;
        std::string english;
        std::string vietnamese;
    };
    // -999 guards against counting the sign as a digit, which would give "-,999". INT_MIN has no
    // positive counterpart in int, so negating it as an int would overflow.
    const std::vector<Case> cases = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1,000", "1.000"},
        {12500, "12,500", "12.500"},
        {100000, "100,000", "100.000"},
        {1234567, "1,234,567", "1.234.567"},
        {-5, "-5", "-5"},
        {-999, "-999", "-999"},
        {-1234, "-1,234", "-1.234"},
        {INT_MAX, "2,147,483,647", "2.147.483.647"},
        {INT_MIN, "-2,147,483,648", "-2.147.483.648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtils::CoinToString(c.coin, "en"), c.english);
        EXPECT_EQ(GameUtils::CoinToString(c.coin, "vi"), c.vietnamese);
    }
}

TEST(CoinToStringTest, OnlyVietnameseUsesDots) {
    for (const char* language : {"vi", "vi-VN", "vi_VN"}) {
        EXPECT_EQ(GameUtils::CoinToString(1234567, language), "1.234.567") << language;
    }
    // "vie" and "v" show that neither a longer nor a shorter code passes for "vi"; only a region
    // after '-' or '_' may follow.
    for (const char* language : {"en", "en-US", "fr", "de-DE", "", "vie", "v"}) {
        EXPECT_EQ(GameUtils::CoinToString(1234567, language), "1,234,567") << language;
    }
}

}  // namespace
}  // namespace bopli
