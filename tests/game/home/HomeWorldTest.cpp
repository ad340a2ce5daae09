// The home screen in the world of the level played next, drawn in both orientations to
// build/home-world-*.png to be looked at.
#include <gtest/gtest.h>

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "game/home/HomeWorld.h"
#include "game/render/WorldPalette.h"
#include "tests/game/home/HomeTestSupport.h"

namespace bopli::test {
namespace {

// A map in a world; "" leaves the property out.
std::string HomeLevelInWorld(const std::string& world) {
    // The fragment brings its own trailing comma, so "layers" can follow it or, with no world,
    // come straight after the tile height.
    const std::string properties =
        world.empty() ? ""
                      : R"("properties": [{"name": "world", "type": "string", "value": ")" + world +
                            R"("}],)";
    return R"({"type": "map", "orientation": "orthogonal", "width": 4, "height": 4,
               "tilewidth": 32, "tileheight": 32, )" +
           properties + R"("layers": []})";
}

// Puts three small levels in the asset bundles, each in another world, so the world the home shows
// tells which level it takes to be next.
class HomeWorldTest : public HomeTest {
protected:
    HomeWorldTest() {
        AssetBundle main, scene, levels;
        main.AddScene("scenes/Main.scene");
        scene.AddScene("scenes/Level.scene");
        // The order counts from 0 and starts over at its end: map level 1 is "cave", 2 is "keep"
        // and 3 is "first" again.
        scene.AddAsset("scene-data", R"({"levelsSortDefault": ["first", "cave", "keep"]})");
        // No world is named here, and the home shows such a level as Meadow.
        levels.AddAsset("level-first", HomeLevelInWorld(""));
        levels.AddAsset("level-cave", HomeLevelInWorld("caves"));
        levels.AddAsset("level-keep", HomeLevelInWorld("castle"));
        GameAssetManager::api->SetBundles(main, scene, levels);
    }
    // Usable only after OpenHome, which sets home. The name hides the type World inside the tests,
    // hence bopli::World in the cases.
    HomeWorld& World() { return *home->m_world; }
};

TEST_F(HomeWorldTest, TheHomeWearsTheWorldOfTheLevelPlayedNext) {
    struct Case {
        int saved;  // the map level last completed
        std::optional<LevelResult> result;
        bopli::World world;
        const char* badge;
    };
    const Case cases[] = {
        {0, std::nullopt, bopli::World::Caves, "CAVES"},  // map level 1 plays "cave"
        {1, std::nullopt, bopli::World::Castle, "CASTLE"},
        {2, Completed(3, 4, 100), bopli::World::Meadow, "MEADOW"},  // "first" again
        {1, LevelResult{false, 2, 2, 100, 0, 0}, bopli::World::Castle, "CASTLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge);
        // Saved before the home opens, since the home picks its world from it; the map level
        // played next is one past the saved number.
        MainModel::SaveMapLevel(c.saved);
        OpenHome(c.result);
        EXPECT_EQ(World().shown(), c.world);
        EXPECT_EQ(World().m_badgeText->text, c.badge);
        EXPECT_EQ(World().m_badge->color.ToColor32(), PaletteOf(c.world).badge.ToColor32());
        EXPECT_EQ(World().m_sky->color.ToColor32(), PaletteOf(c.world).homeSky.ToColor32());
    }
}

TEST_F(HomeWorldTest, TheBadgeSitsUnderTheLevelLabelInBothOrientations) {
    MainModel::SaveMapLevel(0);
    for (auto [file, size] : {std::pair{"home-world-caves-landscape.png", Vector2{1280, 720}},
                              std::pair{"home-world-caves-portrait.png", Vector2{720, 1280}}}) {
        // Puts the null backend in place of the last shape's raster one while the scene loads.
        engine.System<RenderSystem>().SetBackend(std::make_unique<NullRenderBackend>());
        OpenHome(std::nullopt);
        auto& render = engine.System<RenderSystem>();
        render.SetBackend(std::make_unique<RasterRenderBackend>(static_cast<int>(size.x),
                                                                static_cast<int>(size.y)));
        // Lays the home out at the new size before the picture is asked for and the rects are
        // read.
        Frames(1);
        bool saved = false;
        // The callback writes to a local by reference, so the next frame, which takes the picture,
        // must run before saved is read.
        render.RequestScreenshot(BOPLI_BINARY_DIR "/" + std::string(file),
                                 [&saved](bool ok) { saved = ok; });
        Frames(1);
        EXPECT_TRUE(saved) << file;
        // Centred across the label's lower edge, on the screen.
        const Rect badge = ui::RectTransform::Of(World().m_badge->gameObject()).screenRect();
        const Rect label =
            ui::RectTransform::Of(home->m_textLevel->transform().parent()->gameObject())
                .screenRect();
        EXPECT_NEAR(badge.x + badge.width / 2, label.x + label.width / 2, 1) << file;
        EXPECT_NEAR(badge.y + badge.height / 2, label.y + label.height, 4) << file;
        EXPECT_GE(badge.x, 0) << file;
        EXPECT_LE(badge.x + badge.width, size.x) << file;
    }
}

}  // namespace
}  // namespace bopli::test
