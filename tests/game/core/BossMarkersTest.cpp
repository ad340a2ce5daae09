// The boss markers name the map levels at which bosses are played, over many orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "game/core/MainModel.h"

namespace bopli {
namespace {

// The positions played by map levels 0 .. count - 1, walked pass by pass: the first two passes
// play every position, every later pass skips position 0.
std::vector<int> PlayedPositions(int orderSize, int count) {
    std::vector<int> positions;
    for (int pass = 0; static_cast<int>(positions.size()) < count; ++pass) {
        for (int p = pass < 2 ? 0 : 1; p < orderSize; ++p)
            positions.push_back(p);
    }
    positions.resize(count);
    return positions;
}

struct Markers {
    int next = -1, last = 0;
};

Markers Walk(const std::vector<std::string>& order, int mapLevel) {
    const int n = static_cast<int>(order.size());
    const std::vector<int> played = PlayedPositions(n, mapLevel + 3 * n);
    auto boss = [&](int level) { return order[played[level]].rfind("boss", 0) == 0; };
    Markers markers;
    for (int level = mapLevel; level < static_cast<int>(played.size()); ++level) {
        if (boss(level)) {
            markers.next = level;
            break;
        }
    }
    // With no boss ahead nothing is changed.
    for (int level = mapLevel - 1; level >= 0 && markers.next >= 0; --level) {
        if (boss(level)) {
            markers.last = level;
            break;
        }
    }
    return markers;
}

class BossMarkersTest : public ::testing::Test {
protected:
    BossMarkersTest() {
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
    }
    static Markers Find(const std::vector<std::string>& order, int mapLevel) {
        MainModel::nexMapBoss = -1;
        MainModel::lastMapBoss = 0;
        MainModel::SaveMapLevel(mapLevel - 1);
        MainModel::FindNextBossLevel(order);
        return {MainModel::nexMapBoss, MainModel::lastMapBoss};
    }
};

TEST_F(BossMarkersTest, MarkersMatchAWalkOfTheOrderOverManyPasses) {
    const std::vector<std::vector<std::string>> orders = {
        {"x", "bossy", "boss1", "3", "1", "1", "1", "x", "1"},
        {"1", "2", "boss1", "3", "4", "boss2", "5"},
        {"1", "2", "3", "boss1"},
        {"boss0", "1", "2"},
        {"1", "boss1"},
        {"boss0", "1"},
    };
    for (const auto& order : orders) {
        const int n = static_cast<int>(order.size());
        for (int mapLevel = 0; mapLevel < 6 * n; ++mapLevel) {
            const Markers expected = Walk(order, mapLevel);
            const Markers found = Find(order, mapLevel);
            EXPECT_EQ(found.next, expected.next)
                << order.front() << " n=" << n << " m=" << mapLevel;
            EXPECT_EQ(found.last, expected.last)
                << order.front() << " n=" << n << " m=" << mapLevel;
        }
    }
}

TEST_F(BossMarkersTest, TheThirdPassStartsAtPositionOne) {
    const std::vector<std::string> order = {"x", "bossy", "boss1", "3", "1", "1", "1", "x", "1"};
    // Map level 15 plays position 6; 16, 17 play 7, 8; the third pass plays bossy at 18.
    const Markers markers = Find(order, 15);
    EXPECT_EQ(markers.next, 18);
    EXPECT_EQ(MainModel::nextBossName, "bossy");
    EXPECT_EQ(markers.last, 11);  // boss1 of the second pass
    EXPECT_EQ(Find(order, 19).next, 19);
    EXPECT_EQ(Find(order, 20).last, 19);
}

}  // namespace
}  // namespace bopli
