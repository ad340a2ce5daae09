#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/render/TerrainPainter.h"
#include "tests/game/render/ArtTestSupport.h"

namespace bopli {
namespace {

enum class Kind { Background, Ink, Grass, Earth, Other };

bool IsGrass(Color32 c) {
    return c.g > c.r + 30 && c.g > c.b + 30;
}
bool IsEarth(Color32 c) {
    return c.r > c.g && c.g > c.b && c.r > c.b + 50;
}

Kind KindOf(Color32 c, Color32 background) {
    if (c == background)
        return Kind::Background;
    if (c.r + c.g + c.b < 220)
        return Kind::Ink;
    if (IsGrass(c))
        return Kind::Grass;
    return IsEarth(c) ? Kind::Earth : Kind::Other;
}

// The colours met walking from a pixel in a direction, with repeats collapsed ({Grass, Earth}:
// some grass, then earth). Background, ink and the blends at anti-aliased edges are skipped.
std::vector<Kind> Walk(const Image& frame, Color32 background, test::IntPoint from, int dx, int dy,
                       int steps) {
    std::vector<Kind> kinds;
    for (int i = 0; i < steps; ++i) {
        const Kind kind =
            KindOf(test::PixelAt(frame, from.x + dx * i, from.y + dy * i), background);
        if (kind != Kind::Grass && kind != Kind::Earth)
            continue;
        if (kinds.empty() || kinds.back() != kind)
            kinds.push_back(kind);
    }
    return kinds;
}

// A stage 40 pixels to the unit, the camera on the origin.
struct TerrainStage : test::ArtStage {
    TerrainStage() : ArtStage(320, 240, {0, 0}, 3, Color::Hex(0x2040A0)) {}
};

TEST(TerrainPainterTest, GrassGrowsOnTopAndEarthFillsBelow) {
    TerrainStage stage;
    GameObject& ground = stage.Create("ground");
    ground.AddComponent<BoxCollider2D>().SetSize({5, 2});  // top edge at y = 1
    ground.AddComponent<TerrainPainter>();
    const Image frame = stage.Frame();
    const Color32 bg = stage.background();

    for (float x : {-2.0f, -1.0f, 0.0f, 0.7f, 1.9f}) {
        const test::IntPoint top = stage.Pixel({x, 2.5f});
        EXPECT_EQ(Walk(frame, bg, top, 0, 1, 100), (std::vector<Kind>{Kind::Grass, Kind::Earth}))
            << "from above at x = " << x;
        const test::IntPoint bottom = stage.Pixel({x, -2.5f});
        EXPECT_EQ(Walk(frame, bg, bottom, 0, -1, 100), (std::vector<Kind>{Kind::Earth}))
            << "from below at x = " << x;
    }
    // The sides are bare earth too.
    for (float y : {-0.5f, 0.3f}) {
        EXPECT_EQ(Walk(frame, bg, stage.Pixel({-3.5f, y}), 1, 0, 60),
                  (std::vector<Kind>{Kind::Earth}));
        EXPECT_EQ(Walk(frame, bg, stage.Pixel({3.5f, y}), -1, 0, 60),
                  (std::vector<Kind>{Kind::Earth}));
    }
    // Green right above the edge, earth a little below it.
    EXPECT_TRUE(IsGrass(stage.At(frame, {0.3f, 1.02f})));
    EXPECT_TRUE(IsEarth(stage.At(frame, {0.3f, 0.5f})));
}

// A ledge wider at the top than at its foot: its sides face downwards and stay bare; a
// gentle slope on its top keeps its grass. Either winding draws the same.
std::vector<Vector2> Ledge() {
    return {{-1.2f, -1.5f}, {1.2f, -1.5f}, {2.4f, 0.5f},
            {0.5f, 0.5f},   {-0.5f, 1.2f}, {-2.4f, 1.2f}};
}

TEST(TerrainPainterTest, OverhangsStayBareAndSlopesGetGrass) {
    auto render = [](std::vector<Vector2> outline) {
        TerrainStage stage;
        GameObject& ground = stage.Create("ground");
        ground.AddComponent<PolygonCollider2D>().SetPoints(std::move(outline));
        ground.AddComponent<TerrainPainter>();
        return stage.Frame();
    };
    const Image frame = render(Ledge());
    TerrainStage probe;  // for the pixel mapping
    const Color32 bg = probe.background();

    // Up into the overhanging sides: earth, then the grass on the top beyond.
    for (float x : {-1.9f, 1.9f}) {
        EXPECT_EQ(Walk(frame, bg, probe.Pixel({x, -2.0f}), 0, -1, 200),
                  (std::vector<Kind>{Kind::Earth, Kind::Grass}))
            << x;
    }
    // Down onto both levels of the top and onto the slope between them: grass first.
    for (float x : {-1.5f, 0.0f, 1.5f}) {
        const auto kinds = Walk(frame, bg, probe.Pixel({x, 2.5f}), 0, 1, 120);
        ASSERT_FALSE(kinds.empty()) << x;
        EXPECT_EQ(kinds.front(), Kind::Grass) << x;
    }

    std::vector<Vector2> clockwise = Ledge();
    std::reverse(clockwise.begin(), clockwise.end());
    EXPECT_EQ(test::CountDifferent(frame, render(clockwise)), 0);
}

TEST(TerrainPainterTest, FollowsItsColliderWhenTheOutlineChanges) {
    TerrainStage stage;
    GameObject& ground = stage.Create("ground");
    auto& box = ground.AddComponent<BoxCollider2D>();
    box.SetSize({2, 1});
    auto& painter = ground.AddComponent<TerrainPainter>();
    stage.Frame();
    EXPECT_NEAR(painter.WorldBounds()->width, 2 + 2 * 0.5f, 1e-4f);
    box.SetSize({4, 1});
    const Image frame = stage.Frame();
    EXPECT_TRUE(IsEarth(stage.At(frame, {1.7f, 0})));
    EXPECT_NEAR(painter.WorldBounds()->width, 4 + 2 * 0.5f, 1e-4f);
}

TEST(TerrainPainterTest, WithoutAnOutlineDrawsNothing) {
    TerrainStage stage;
    stage.Create("ground").AddComponent<TerrainPainter>();
    EXPECT_EQ(test::CountOther(stage.Frame(), {0, 0, 319, 239}, stage.background()), 0);
}

}  // namespace
}  // namespace bopli
