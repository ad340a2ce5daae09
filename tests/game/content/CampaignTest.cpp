// The default order as a campaign: its size, the bosses' spacing, every class in use, save
// points on long levels, the rescue skins on its levels. Prints the order's figures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/level/PrefabRegistry.h"
#include "tests/support/ContentOrder.h"

namespace bopli {
namespace {

using test::DefaultOrder;
using test::DistinctLevelsOfTheOrder;
using test::kContent;

// Levels whose timeline runs longer than this carry a save point.
constexpr float kReplayWithoutSavePoint = 20;

bool IsBoss(const std::string& level) {
    return level.starts_with("boss");
}

// The classes of a level's objects.
std::set<std::string> ClassesOf(const std::string& level) {
    std::ifstream in(kContent / "levels" / (level + ".tmj"));
    const nlohmann::json map = nlohmann::json::parse(in, nullptr, false);
    std::set<std::string> classes;
    if (map.is_discarded())
        return classes;
    for (const nlohmann::json& layer : map.value("layers", nlohmann::json::array())) {
        for (const nlohmann::json& object : layer.value("objects", nlohmann::json::array())) {
            std::string name = object.value("type", "");
            if (name.empty())
                name = object.value("class", "");
            if (!name.empty())
                classes.insert(name);
        }
    }
    return classes;
}

// The time of a timeline's last line, in seconds.
float TimelineLength(const std::string& level) {
    std::ifstream in(test::TimelineOf(level));
    float last = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        float time = 0;
        if (words >> time)
            last = std::max(last, time);
    }
    return last;
}

TEST(CampaignTest, FortyLevelsWithABossAboutEveryTen) {
    const std::vector<std::string> order = DefaultOrder();
    int levels = 0, sinceBoss = 0, longestStretch = 0;
    for (const std::string& level : order) {
        if (IsBoss(level)) {
            sinceBoss = 0;
            continue;
        }
        ++levels;
        longestStretch = std::max(longestStretch, ++sinceBoss);
    }
    EXPECT_GE(levels, 40);
    EXPECT_LE(longestStretch, 12) << "levels in a row without a boss";
    EXPECT_TRUE(order.empty() || IsBoss(order.back())) << "the order ends on a boss";
}

TEST(CampaignTest, EveryClassIsInTwoLevelsAndTheFiguresArePrinted) {
    const std::vector<std::string> levels = DistinctLevelsOfTheOrder();
    std::map<std::string, int> levelsOfClass;
    std::cout << "levels in the order: " << DefaultOrder().size() << " (" << levels.size()
              << " distinct)\ntimeline lengths:\n";
    for (const std::string& level : levels) {
        for (const std::string& name : ClassesOf(level))
            ++levelsOfClass[name];
        std::cout << "  " << level << ' ' << TimelineLength(level) << " s\n";
    }
    std::cout << "levels per class:\n";
    for (const std::string& name : PrefabRegistry::Global().ClassNames()) {
        std::cout << "  " << name << ' ' << levelsOfClass[name] << '\n';
        EXPECT_GE(levelsOfClass[name], 2) << name;
    }
}

TEST(CampaignTest, ALongLevelHasASavePoint) {
    for (const std::string& level : DistinctLevelsOfTheOrder()) {
        if (!IsBoss(level) && TimelineLength(level) > kReplayWithoutSavePoint) {
            EXPECT_TRUE(ClassesOf(level).contains("ObjectSavePoint")) << level;
        }
    }
}

TEST(CampaignTest, TheRescueSkinsComeAfterLevelsOfTheFirstPass) {
    const std::vector<std::string> order = DefaultOrder();
    std::ifstream in(kContent / "store/store.json");
    const nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(store.is_discarded());
    int previous = -1;
    for (const nlohmann::json& skin : store.value("rescue_skins", nlohmann::json::array())) {
        // Earned on completing the level at this map level (order position on the first pass).
        const int level = skin.value("level", -1);
        ASSERT_GE(level, 0);
        ASSERT_LT(level, static_cast<int>(order.size())) << "past the first pass";
        EXPECT_FALSE(IsBoss(order[level])) << "rescue skin after " << order[level];
        EXPECT_GT(level, previous) << "in order, one per level";
        previous = level;
    }
}

}  // namespace
}  // namespace bopli
