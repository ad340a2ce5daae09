/*
 * Builds small scenes, renders them and checks which renderers contributed commands and what those
 * commands hold. Most tests run on a backend without pixels and inspect the draw list; those about
 * culling, masks, viewports and screenshots install a raster backend to read real pixels.
 * Renderers are components found through their scenes, so a test configures objects and then calls
 * Render, or lets the engine run frames. The draw list still holds the last frame afterwards,
 * which is what the checks read.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

using test::TestPainter;

// One circle per renderer, so that the commands count the renderers that drew.
class RenderSystemTest : public ::testing::Test {
protected:
    TestPainter& AddPainter(const char* name, Scene* scene = nullptr) {
        // Without a scene given, the object goes into the active one.
        Scene& s = scene ? *scene : engine.activeScene();
        auto& painter = s.CreateObject(name).AddComponent<TestPainter>();
        painter.paint = [](DrawList& list, const RenderContext&) {
            list.FillCircle({0, 0}, 1, Color::White());
        };
        return painter;
    }
    // Renders a fresh frame and counts its commands. References into an earlier command list
    // should be fetched again after this call.
    std::size_t Drawn() {
        render.Render();
        return render.drawList().commands().size();
    }

    // The order of these members matters, as each one is initialised through those before it. A
    // test that installs another backend has to use the reference returned by that SetBackend call
    // instead of this one.
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
    NullRenderBackend& backend = render.SetBackend(std::make_unique<NullRenderBackend>());
    Camera2D& camera = engine.activeScene().CreateObject("camera").AddComponent<Camera2D>();
};

TEST_F(RenderSystemTest, ActiveRenderersOfBothLiveScenesDraw) {
    AddPainter("here");
    TestPainter& kept = AddPainter("kept");
    // Moves the object out of the active scene into the one that survives scene loads, so the
    // count of 2 covers both scenes.
    engine.scenes().DontDestroyOnLoad(kept.gameObject());
    TestPainter& hidden = AddPainter("hidden");
    hidden.gameObject().SetActive(false);
    TestPainter& disabled = AddPainter("disabled");
    // Switches off just the component, while the case above switches off the whole object; either
    // is enough to stop the drawing.
    disabled.SetEnabled(false);
    EXPECT_EQ(Drawn(), 2u);
    EXPECT_EQ(backend.framesRendered(), 1);

    GameObject::Destroy(&kept.gameObject());
    engine.RunFrames(1);  // destroyed at the end of the frame, then drawn without it
    // Reads the list directly, since RunFrames has already rendered; calling Drawn would render
    // once more.
    EXPECT_EQ(render.drawList().commands().size(), 1u);
}

TEST_F(RenderSystemTest, WorldRenderersDrawWithTheirWorldPose) {
    GameObject& parent = engine.activeScene().CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0, 2});
    parent.transform().SetLocalScale({2, 2, 1});
    TestPainter& painter = AddPainter("child");
    painter.transform().SetParent(&parent.transform(), false);
    painter.transform().SetLocalPosition({1, 0, 1});
    painter.transform().SetLocalRotation(90);
    painter.SetSorting(3, 7);
    Drawn();
    const DrawCommand& command = render.drawList().commands().at(0);
    // In the parent's space (1, 0) turns to (0, 1) and moves to (1, 1). The parent doubles that to
    // (2, 2) and adds 10, giving (12, 2).
    const Vector2 p = command.transform.Apply({1, 0});  // rotated, scaled by 2, moved
    EXPECT_NEAR(p.x, 12, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-4f);
    // The depth is the world z: the parent's 2 plus the child's 1.
    EXPECT_FLOAT_EQ(command.key.depth, 3);
    EXPECT_EQ(command.key.sortingLayer, 3);
    EXPECT_EQ(command.key.orderInLayer, 7);
}

TEST_F(RenderSystemTest, ScreenRenderersDrawInPixelsWithoutACamera) {
    TestPainter& ui = AddPainter("ui");
    ui.SetSpace(DrawSpace::Screen);
    ui.transform().SetLocalPosition({100, 50, 9});
    AddPainter("world");
    camera.SetEnabled(false);
    ASSERT_EQ(Drawn(), 1u);  // no camera: the world is not drawn at all
    const DrawCommand& command = render.drawList().commands()[0];
    EXPECT_EQ(command.space, DrawSpace::Screen);
    EXPECT_EQ(command.transform.Apply({0, 0}), Vector2(100, 50));
    // The z of 9 is not used in screen space.
    EXPECT_FLOAT_EQ(command.key.depth, 0);
}

TEST_F(RenderSystemTest, SpritesNoCameraSeesAreSkipped) {
    auto image = test::SolidImage(100, 100, {255, 255, 255, 255});
    // The half height of the view is 5, so its half width is 5 * 16 / 9 = 8.89. A sprite counts as
    // visible as soon as its bounds overlap the view, wherever its centre is.
    auto addSprite = [&](Vector3 at) {
        GameObject& object = engine.activeScene().CreateObject("sprite");
        object.transform().SetPosition(at);
        object.AddComponent<SpriteRenderer>().SetSprite({image, {0, 0, 100, 100}});
    };
    addSprite({0, 0, 0});
    // The view spans x in +-8.89 and y in +-5; the sprites are one unit wide.
    addSprite({9.3f, 0, 0});   // its left edge, 8.8, is in view
    addSprite({9.5f, 0, 0});   // 9.0: out
    addSprite({0, -5.6f, 0});  // its top edge, -5.1, is below the view
    EXPECT_EQ(Drawn(), 2u);
}

TEST_F(RenderSystemTest, LinesDrawInLocalOrWorldCoordinates) {
    GameObject& object = engine.activeScene().CreateObject("line");
    object.transform().SetPosition({5, 5, 0});
    auto& line = object.AddComponent<LineRenderer>();
    line.SetPoints({{0, 0}, {1, 0}});
    Drawn();
    // In local coordinates the object's position is part of the command's transform; in world
    // space the transform leaves the points as they are.
    EXPECT_EQ(render.drawList().commands().at(0).transform.Apply({0, 0}), Vector2(5, 5));
    line.SetUseWorldSpace(true);
    Drawn();
    EXPECT_EQ(render.drawList().commands().at(0).transform.Apply({0, 0}), Vector2(0, 0));
}

TEST_F(RenderSystemTest, TextRenderersDrawTheirTextInTheirStyle) {
    auto& text = engine.activeScene().CreateObject("label").AddComponent<TextRenderer>();
    text.SetText("Level 3");
    text.SetSize(0.8f);
    text.SetColor(Color(1, 0, 0));
    text.SetSorting(2, 1);
    ASSERT_EQ(Drawn(), 1u);
    const DrawCommand& command = render.drawList().commands()[0];
    const auto& run = std::get<TextRun>(command.shape);
    // The run refers to characters kept in the draw list, so the text is looked up through the
    // list.
    EXPECT_EQ(render.drawList().text(run), "Level 3");
    EXPECT_FLOAT_EQ(run.style.size, 0.8f);
    EXPECT_EQ(run.style.color, Color(1, 0, 0));
    EXPECT_EQ(command.key.sortingLayer, 2);
    text.SetText("");
    // An empty text adds no command at all, rather than an empty run.
    EXPECT_EQ(Drawn(), 0u);
}

TEST_F(RenderSystemTest, WithoutABackendNothingIsCollected) {
    AddPainter("painter");
    render.ClearBackend();
    EXPECT_EQ(Drawn(), 0u);
    // With no backend to ask, the screen size falls back to a fixed one, so code that lays things
    // out by it still gets a usable value.
    EXPECT_EQ(render.screenSize(), Vector2(1280, 720));
}

TEST_F(RenderSystemTest, CamerasCullByObjectLayer) {
    auto& raster = render.SetBackend(std::make_unique<RasterRenderBackend>(40, 40));
    camera.SetBackgroundColor(Color::Black());
    TestPainter& painter = AddPainter("ghost");
    painter.paint = [](DrawList& list, const RenderContext&) {
        list.FillRect({-10, -10, 20, 20}, Color(1, 0, 0));
    };
    painter.gameObject().SetLayer(3);
    // Bit n of the mask stands for object layer n. This value sees all layers but 3, and the one
    // below sees layer 3 alone.
    camera.SetCullingMask(~(1u << 3));
    render.Render();
    EXPECT_EQ(raster.PixelAt(20, 20), (Color32{0, 0, 0, 255}));
    camera.SetCullingMask(1u << 3);
    render.Render();
    EXPECT_EQ(raster.PixelAt(20, 20), (Color32{255, 0, 0, 255}));
}

TEST_F(RenderSystemTest, MaskedRenderersDrawOnlyInsideTheirMaskWhereverItIsInTheWorld) {
    auto& raster = render.SetBackend(std::make_unique<RasterRenderBackend>(40, 40));
    camera.SetBackgroundColor(Color::Black());
    GameObject& frame = engine.activeScene().CreateObject("frame");
    // The rect is relative to the mask's object. The camera looks at the origin, which is the
    // middle of the 40 pixel frame, so x from 0 upwards starts at pixel 20.
    frame.AddComponent<SpriteMask>().SetRect({0, -20, 20, 40});  // the right half of the view
    TestPainter& painter = AddPainter("door");
    painter.gameObject().transform().SetParent(&frame.transform());
    painter.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    painter.paint = [](DrawList& list, const RenderContext&) {
        list.FillRect({-30, -30, 60, 60}, Color(1, 0, 0));
    };
    const Color32 red{255, 0, 0, 255}, black{0, 0, 0, 255};
    render.Render();
    EXPECT_EQ(raster.PixelAt(30, 20), red);
    EXPECT_EQ(raster.PixelAt(10, 20), black);

    frame.transform().SetPosition({-20, 0, 0});  // the mask moves into the left half
    // The painter is a child and moved along with the frame. Putting it back at the origin makes
    // the mask the only thing that changed.
    painter.gameObject().transform().SetPosition({0, 0, 0});
    render.Render();
    EXPECT_EQ(raster.PixelAt(10, 20), red);
    EXPECT_EQ(raster.PixelAt(30, 20), black);

    painter.gameObject().transform().SetParent(nullptr);  // no mask: nothing shows
    render.Render();
    EXPECT_EQ(raster.PixelAt(10, 20), black);
}

TEST_F(RenderSystemTest, LaterCamerasDrawOverTheirViewport) {
    auto& raster = render.SetBackend(std::make_unique<RasterRenderBackend>(40, 40));
    camera.SetBackgroundColor(Color(1, 0, 0));
    auto& inset = engine.activeScene().CreateObject("inset").AddComponent<Camera2D>();
    // Cameras draw in ascending depth, so the inset comes second.
    inset.SetDepth(camera.depth() + 1);
    inset.SetViewport({0.5f, 0.5f, 0.5f, 0.5f});
    inset.SetBackgroundColor(Color(0, 0, 1));
    render.Render();
    // The inset covers pixels 20 to 39 on both axes. This pixel keeps its red because the second
    // camera clears no more than its own viewport.
    EXPECT_EQ(raster.PixelAt(5, 5), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(raster.PixelAt(35, 35), (Color32{0, 0, 255, 255}));
}

TEST_F(RenderSystemTest, ScreenshotIsAReadablePngOfTheFrame) {
    render.SetBackend(std::make_unique<RasterRenderBackend>(64, 32));
    camera.SetBackgroundColor(Color(0, 0.5f, 1));
    TestPainter& painter = AddPainter("square");
    painter.SetSpace(DrawSpace::Screen);
    painter.paint = [](DrawList& list, const RenderContext&) {
        list.FillRect({0, 0, 16, 16}, Color(1, 1, 0));
    };
    const auto path = test::FreshTempFolder("render") / "shot.png";
    // A file left by an earlier run would make a failed save look like a success.
    std::filesystem::remove(path);
    int calls = 0;
    bool saved = false;
    render.RequestScreenshot(path.string(), [&](bool ok) {
        ++calls;
        saved = ok;
    });
    // The request is served during a frame, not at the call. The second frame shows that it is
    // served once and not repeated.
    engine.RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(saved);

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // This format puts the bytes in the order red, green, blue, alpha on any machine, which the
    // lambda below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, 64);
    EXPECT_EQ(rgba->h, 32);
    auto pixel = [&](int x, int y) {
        // Rows are found through the pitch, because a surface may pad them beyond width * 4 bytes.
        const uint8_t* p = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color32{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(8, 8), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(pixel(40, 20), (Color32{0, 128, 255, 255}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_F(RenderSystemTest, ScreenshotsFailWithoutPixels) {
    std::vector<std::string> warnings;
    // The sink refers to a local vector, so it has to be reset before the test returns; otherwise
    // later log lines would write to a destroyed object.
    Log::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    std::vector<bool> results;
    // Two ways to have no pixels: a backend that keeps none, and no backend at all. Both must
    // still answer the callback, with false, and log one warning each.
    render.RequestScreenshot("null.png", [&](bool ok) { results.push_back(ok); });
    render.Render();
    render.ClearBackend();
    render.RequestScreenshot("none.png", [&](bool ok) { results.push_back(ok); });
    render.Render();
    Log::SetSink({});
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
}  // namespace bopli
