// The default order as a campaign: five worlds in order, a boss at most every ten levels, every
// class in use, a curve that asks more, save points on long levels, the rescue skins after the
// levels with a trapped ball. Prints the campaign's figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/level/PrefabRegistry.h"
#include "tests/support/ContentOrder.h"

namespace bopli {
namespace {

using test::DefaultOrder;
using test::DistinctLevelsOfTheOrder;
using test::IsBoss;
using test::kContent;
using test::WorldOf;

// The position in this array is a world's rank: the tests compare indices into it, leave out
// front() as the first world and take back() as the last. Reordering the names changes what they
// demand.
constexpr std::array<const char*, 5> kWorlds = {"meadow", "canyon", "snow", "caves", "castle"};
// Levels whose proof runs longer than this carry a save point.
constexpr float kReplayWithoutSavePoint = 20;
// Every source of damage to the ball: a level with one can kill a careless ball.
const std::set<std::string> kDangers = {"ObjecPillar",
                                        "ObjectFlax",
                                        "ObjectFlaxFall",
                                        "ObjectMonsterStatic",
                                        "ObjectMonsterMoveFlat",
                                        "ObjectMonsterMoveUpDown",
                                        "ObjectMonsterFly1",
                                        "ObjectMonsterFly2",
                                        "ObjectMonsterFly3",
                                        "ObjectMonsterFire",
                                        "ObjectMonsterFollow",
                                        "ObjectSaw",
                                        "ObjectMace",
                                        "ObjectBoss1",
                                        "ObjectBoss2"};

// The classes of a level's objects.
std::set<std::string> ClassesOf(const std::string& level) {
    const nlohmann::json map = test::MapOf(level);
    std::set<std::string> classes;
    // A discarded value is what nlohmann's parser gives for a failed parse without exceptions.
    // Calling value() on it would throw, so such a level counts as having no classes.
    if (map.is_discarded())
        return classes;
    // The default array lets a map without layers, or a layer without objects, pass as empty
    // instead of throwing.
    for (const nlohmann::json& layer : map.value("layers", nlohmann::json::array())) {
        for (const nlohmann::json& object : layer.value("objects", nlohmann::json::array())) {
            // The class may be stored under either key: "type" wins, "class" is read only when it
            // is absent or empty, and an object with neither is left out.
            std::string name = object.value("type", "");
            if (name.empty())
                name = object.value("class", "");
            if (!name.empty())
                classes.insert(name);
        }
    }
    return classes;
}

// One dangerous class anywhere in the map is enough; whether the ball ever gets near it is not
// considered. A map that failed to parse has no classes and so counts as harmless.
bool CanKill(const std::string& level) {
    const std::set<std::string> classes = ClassesOf(level);
    return std::ranges::any_of(classes, [](const std::string& c) { return kDangers.contains(c); });
}

// How long the level's own proof takes to complete it.
float ProofSeconds(const std::string& level) {
    return test::StatedSeconds(test::TimelineOf(level));
}

// Height over width of the box around the level's borders: the shape of its overview.
float OverviewAspect(const std::string& level) {
    const nlohmann::json map = test::MapOf(level);
    if (map.is_discarded())
        return 0;
    float left = 0, right = 0, top = 0, bottom = 0;
    // The first border has to set all four edges. Starting from the zeros above, a lone border at
    // x 10 would keep left at 0 and make the box too wide.
    bool any = false;
    for (const nlohmann::json& layer : map.value("layers", nlohmann::json::array())) {
        for (const nlohmann::json& object : layer.value("objects", nlohmann::json::array())) {
            if (object.value("type", "") != "Border" && object.value("class", "") != "Border")
                continue;
            // The 0.0f defaults also choose the type read: with a plain 0, value() would return an
            // int and cut 12.5 to 12.
            const float x = object.value("x", 0.0f), y = object.value("y", 0.0f);
            const float w = object.value("width", 0.0f), h = object.value("height", 0.0f);
            left = any ? std::min(left, x) : x;
            right = any ? std::max(right, x + w) : x + w;
            top = any ? std::min(top, y) : y;
            bottom = any ? std::max(bottom, y + h) : y + h;
            any = true;
        }
    }
    // Without a border, or with one of no width, the result is 0 instead of a division by zero. A
    // box 100 wide and 25 high gives 0.25, printed later as 1:4.
    return right > left ? (bottom - top) / (right - left) : 0;
}

// Takes a copy, so sorting leaves the caller's list as it was. An even count averages the middle
// two: 30, 50, 70, 90 gives 60. An empty list gives 0.
float Median(std::vector<float> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The distinct non-boss levels of the order by world, in order of first appearance.
std::map<std::string, std::vector<std::string>> LevelsByWorld() {
    // A world gets a key only once a level names it, so readers must check contains() before at(),
    // which throws on a missing key.
    std::map<std::string, std::vector<std::string>> worlds;
    for (const std::string& level : DistinctLevelsOfTheOrder()) {
        if (!IsBoss(level))
            worlds[WorldOf(level)].push_back(level);
    }
    return worlds;
}

TEST(CampaignTest, EightyLevelsInFiveWorldsInOrderWithABossAtMostEveryTen) {
    const std::vector<std::string> order = DefaultOrder();
    int sinceBoss = 0, longestStretch = 0;
    std::size_t world = 0;
    for (const std::string& level : order) {
        SCOPED_TRACE(level);
        const std::string name = WorldOf(level);
        const auto at = std::ranges::find(kWorlds, name);
        // Has to stop the test: end() would become index 5, and every later level would then fail
        // the order check as well.
        ASSERT_NE(at, kWorlds.end()) << "a map property 'world' naming one of the five";
        const auto index = static_cast<std::size_t>(at - kWorlds.begin());
        EXPECT_GE(index, world) << "the worlds come in order";
        // Keeps the furthest world reached. After index 2, a level of index 1 fails and leaves
        // this at 2, so another one of index 1 fails too.
        world = std::max(world, index);
        // Counts the levels since the last boss: level, level, boss, level gives 1, 2, 0, 1, a
        // longest stretch of 2.
        sinceBoss = IsBoss(level) ? 0 : sinceBoss + 1;
        longestStretch = std::max(longestStretch, sinceBoss);
    }
    EXPECT_LE(longestStretch, 10) << "levels in a row without a boss";
    // The empty check keeps back() off an empty vector; an empty order still fails the level
    // counts below.
    EXPECT_TRUE(order.empty() || IsBoss(order.back())) << "the order ends on a boss";

    const auto worlds = LevelsByWorld();
    std::size_t levels = 0;
    std::cout << "levels per world:";
    for (const char* name : kWorlds) {
        const std::size_t count = worlds.contains(name) ? worlds.at(name).size() : 0;
        std::cout << ' ' << name << ' ' << count;
        EXPECT_GE(count, 14u) << name;
        EXPECT_LE(count, 18u) << name;
        levels += count;
    }
    std::cout << " (" << levels << " distinct levels, " << order.size() << " in the order)\n";
    // Not implied by the range per world: five worlds of 14 pass that check with only 70 levels.
    EXPECT_GE(levels, 80u);
}

TEST(CampaignTest, EveryClassIsInThreeLevelsAndTheFiguresArePrinted) {
    std::map<std::string, int> levelsOfClass;
    for (const std::string& level : DistinctLevelsOfTheOrder()) {
        // ClassesOf returns a set, so a level adds one to a class however many of its objects it
        // holds. Boss levels count here too.
        for (const std::string& name : ClassesOf(level))
            ++levelsOfClass[name];
    }
    std::cout << "levels per class:\n";
    for (const std::string& name : PrefabRegistry::Global().ClassNames()) {
        // operator[] adds a zero for a class found in no level, so it is printed and then fails
        // instead of being passed over.
        std::cout << "  " << name << ' ' << levelsOfClass[name] << '\n';
        EXPECT_GE(levelsOfClass[name], 3) << name;
    }
}

TEST(CampaignTest, AfterTheFirstWorldMostLevelsCanKillACarelessBallAndTheLastTakesAMinute) {
    const auto worlds = LevelsByWorld();
    int later = 0, laterDangerous = 0;
    std::cout << std::fixed << std::setprecision(1);
    for (const char* name : kWorlds) {
        if (!worlds.contains(name))
            continue;
        int dangerous = 0;
        std::vector<float> proofs, aspects;
        for (const std::string& level : worlds.at(name)) {
            dangerous += CanKill(level);
            proofs.push_back(ProofSeconds(level));
            aspects.push_back(OverviewAspect(level));
        }
        const int count = static_cast<int>(worlds.at(name).size());
        const float aspect = Median(aspects);
        std::cout << name << ": " << dangerous << " of " << count
                  << " levels can kill a careless ball, proofs " << Median(proofs)
                  << " s (median), overview 1:" << (aspect > 0 ? 1 / aspect : 0)
                  << " high:wide (median)\n";
        // Compares pointers, not text, which works because name is itself an element of kWorlds.
        if (name != kWorlds.front()) {
            later += count;
            laterDangerous += dangerous;
        }
    }
    ASSERT_GT(later, 0);
    // Pooled over all later levels, so a larger world weighs more: 12 of 16 and 8 of 14 give 20 of
    // 30, about 0.67. The assertion above rules out dividing by zero.
    const float share = static_cast<float>(laterDangerous) / static_cast<float>(later);
    std::cout << "after the first world " << 100 * share << " % can kill a careless ball\n";
    EXPECT_GE(share, 0.6f);
    std::vector<float> last;
    for (const std::string& level : worlds.at(kWorlds.back()))
        last.push_back(ProofSeconds(level));
    EXPECT_GE(Median(last), 60) << "the last world's proofs, median";
}

TEST(CampaignTest, ALongLevelHasASavePoint) {
    for (const std::string& level : DistinctLevelsOfTheOrder()) {
        // A proof of exactly 20 seconds needs no save point, and bosses are exempt at any length.
        if (!IsBoss(level) && ProofSeconds(level) > kReplayWithoutSavePoint) {
            EXPECT_TRUE(ClassesOf(level).contains("ObjectSavePoint")) << level;
        }
    }
}

TEST(CampaignTest, TheRescueSkinsComeAfterLevelsWithATrappedBall) {
    const std::vector<std::string> order = DefaultOrder();
    std::ifstream in(kContent / "store/store.json");
    // With exceptions off, a missing or malformed file gives a discarded value, which the next
    // line turns into a test failure.
    const nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(store.is_discarded());
    int previous = -1;
    std::set<std::string> rewarded;
    for (const nlohmann::json& skin : store.value("rescue_skins", nlohmann::json::array())) {
        // Earned on completing the level at this map level (order position on the first pass).
        const int level = skin.value("level", -1);
        // These two assertions guard the index into order below; a skin without a "level" arrives
        // as -1 and stops here.
        ASSERT_GE(level, 0);
        ASSERT_LT(level, static_cast<int>(order.size())) << "past the first pass";
        EXPECT_TRUE(ClassesOf(order[level]).contains("ObjectBall"))
            << "rescue skin after " << order[level] << ", which has no trapped ball";
        // Strictly greater, so two skins on the same level fail as well as skins out of order.
        EXPECT_GT(level, previous) << "in order, one per level";
        previous = level;
        rewarded.insert(order[level]);
    }
    // The reverse check: each level with a trapped ball must have earned a skin. Names are
    // compared, not positions, so one reward covers a level that appears again later in the order.
    for (const std::string& level : DistinctLevelsOfTheOrder()) {
        if (ClassesOf(level).contains("ObjectBall")) {
            EXPECT_TRUE(rewarded.contains(level)) << level << " frees a ball for no skin";
        }
    }
}

}  // namespace
}  // namespace bopli
