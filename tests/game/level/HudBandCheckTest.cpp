#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/gameplay/HudTopBand.h"
#include "game/level/HudBandCheck.h"

namespace bopli {
namespace {

// A map 200 units wide and `height` tall: a border under it and one over it, ground whose top is at
// y = 2 and a star at each of the heights, 10 units apart.
std::string MapWithStars(int height, const std::vector<float>& starHeights) {
    const int px = 32, w = 200 * px, h = height * px;
    std::string objects = fmt::format(
        R"({{"id": 1, "type": "Border", "x": 0, "y": {h}, "width": {w}, "height": 32}},
           {{"id": 2, "type": "Border", "x": 0, "y": -32, "width": {w}, "height": 32}},
           {{"id": 3, "type": "Terrain", "x": 0, "y": {top}, "width": {w}, "height": 64}})",
        fmt::arg("h", h), fmt::arg("w", w), fmt::arg("top", h - 2 * px));
    int id = 10;
    for (float y : starHeights) {
        objects +=
            fmt::format(R"(, {{"id": {}, "type": "ObjectStar", "x": {}, "y": {}, "point": true}})",
                        id, (id - 9) * 10 * px, h - y * px);
        ++id;
    }
    return fmt::format(R"({{"type": "map", "orientation": "orthogonal", "width": 200,
        "height": {}, "tilewidth": 32, "tileheight": 32,
        "layers": [{{"type": "objectgroup", "name": "level", "objects": [{}]}}]}})",
                       height, objects);
}

std::vector<std::string> HudProblems(const std::string& json) {
    std::vector<std::string> parse, problems;
    const auto map = TiledMap::Parse(json, "test.tmj", parse);
    EXPECT_TRUE(map) << testing::PrintToString(parse);
    if (map)
        CheckHudBand(*map, problems);
    return problems;
}

class HudBandCheckTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(HudBandCheckTest, TheBandIsTheLowestEdgeOfTheTopCountersOverTheColumns) {
    // 16:9: over the middle only the target's pill, 20 pixels from the top and 76 tall.
    EXPECT_FLOAT_EQ(HudTopBand({1280, 720}, 400, 880), 96);
    // Across the whole width the treasure keys under the hearts reach lowest.
    EXPECT_FLOAT_EQ(HudTopBand({1280, 720}, 0, 1280), 222);
    // In portrait the health bar, under the pause button, reaches over the middle.
    EXPECT_FLOAT_EQ(HudTopBand({720, 1280}, 194, 526), 172);
}

TEST_F(HudBandCheckTest, PickupsUnderTheCeilingAreUnderTheHud) {
    // 12 units tall: at 16:9 the camera keeps 4.2 units under the ceiling, in portrait 8.
    const auto problems = HudProblems(MapWithStars(12, {4.5f, 10.2f, 11.5f}));
    ASSERT_EQ(problems.size(), 2u) << testing::PrintToString(problems);
    EXPECT_EQ(problems[0],
              "test.tmj: object 11 (ObjectStar): at (20.0, 10.2) lies under the HUD in portrait "
              "(it covers y > 9.9 there)");
    EXPECT_EQ(problems[1],
              "test.tmj: object 12 (ObjectStar): at (30.0, 11.5) lies under the HUD at 16:9 (it "
              "covers y > 10.9 there) and in portrait (it covers y > 9.9 there)");
}

TEST_F(HudBandCheckTest, UnderAnOpenSkyTheCameraFollowsTheBallUp) {
    // Far under the ceiling the camera stays within four units under the ball.
    EXPECT_THAT(HudProblems(MapWithStars(40, {4.5f, 9, 14, 30})), testing::IsEmpty());
}

}  // namespace
}  // namespace bopli
