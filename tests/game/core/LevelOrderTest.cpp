/*
 * Runs a table of JSON texts through LevelOrder::Parse and compares the level names that survive,
 * and the number of problems reported, with what the row expects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/LevelOrder.h"

namespace bopli {
namespace {

TEST(LevelOrderTest, KeepsTheLevelNamesAndNamesWhatItLeavesOut) {
    struct Case {
        const char* data;
        std::vector<std::string> names;
        std::size_t problems;
    };
    // In the second row 2, the empty string and null are dropped with a problem apiece, giving
    // three problems beside "1" and "3".
    const Case cases[] = {
        {R"({"levelsSortDefault": ["1", "boss1", "2"]})", {"1", "boss1", "2"}, 0},
        {R"({"levelsSortDefault": ["1", 2, "", null, "3"]})", {"1", "3"}, 3},
        {R"({"levelsSortDefault": "1,2"})", {}, 1},
        {R"({"other": []})", {}, 1},
        {R"(["1", "2"])", {}, 1},
        {"{\"levelsSortDefault\": [", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const LevelOrder order = LevelOrder::Parse(c.data);
        EXPECT_EQ(order.names, c.names);
        EXPECT_EQ(order.problems.size(), c.problems);
        for (const std::string& problem : order.problems)
            EXPECT_TRUE(problem.starts_with("level scene data: ")) << problem;
    }
}

}  // namespace
}  // namespace bopli
