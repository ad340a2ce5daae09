// Each world draws its own backdrop and ground.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/render/BackgroundPainter.h"
#include "game/render/TerrainPainter.h"
#include "tests/game/render/ArtTestSupport.h"

namespace bopli {
namespace {

// Filled by DrawWorld in the same pixel order for each world, so two of them can be compared index
// by index.
struct WorldFrame {
    std::vector<Color32> sky;     // the upper third of the view
    std::vector<Color32> ground;  // inside the ground, under its surface
};

WorldFrame DrawWorld(World world) {
    test::ArtStage stage(192, 108, {0, 0}, BackgroundPainter::kDesignHalfHeight);
    stage.Create("backdrop").AddComponent<BackgroundPainter>(world);
    GameObject& ground = stage.Create("ground", {0, -3});
    ground.AddComponent<BoxCollider2D>().SetSize({10, 2});  // its top at y = -2
    ground.AddComponent<TerrainPainter>(world);
    const Image frame = stage.Frame();
    EXPECT_EQ(
        test::CountOther(frame, {0, 0, frame.width - 1, frame.height - 1}, stage.background()),
        frame.width * frame.height)
        << WorldName(world) << ": the whole view is painted";
    // Rows 0 to 36 of 108 give the sky. The ground box runs from y = -3.6 to -2.4, keeping 0.4
    // clear of the block's top at -2 and its bottom at -4.
    return {test::PixelsOf(frame, {0, 0, frame.width - 1, frame.height / 3}),
            test::PixelsOf(frame, stage.Box({-4, -3.6f, 8, 1.2f}))};
}

// Counts pixels whose channel differences add up to more than 60: 20 in each channel is 60 and
// does not count. b must be at least as long as a.
int Differing(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        count +=
            std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 60;
    return count;
}

TEST(WorldLookTest, EachWorldDrawsItsOwnBackdropAndGround) {
    // Kept in the order of kWorlds. The caves are looked up by their enum value, so the two orders
    // must agree.
    std::vector<WorldFrame> frames;
    for (World world : kWorlds)
        frames.push_back(DrawWorld(world));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            SCOPED_TRACE(std::string(WorldName(kWorlds[i])) + " and " +
                         std::string(WorldName(kWorlds[j])));
            EXPECT_GT(Differing(frames[i].sky, frames[j].sky), frames[i].sky.size() / 2);
            EXPECT_GT(Differing(frames[i].ground, frames[j].ground), frames[i].ground.size() / 2);
        }
    }
    // The caves have no sky: their vault is dark.
    const WorldFrame& caves = frames[static_cast<int>(World::Caves)];
    int dark = 0;
    // A sum under 240 means an average below 80 a channel.
    for (Color32 c : caves.sky)
        dark += c.r + c.g + c.b < 240;
    EXPECT_GT(dark, static_cast<int>(caves.sky.size()) * 9 / 10);
}

}  // namespace
}  // namespace bopli
