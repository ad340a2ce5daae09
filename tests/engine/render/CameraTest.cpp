/*
 * Checks how a camera converts between world units and screen pixels, and which camera is the main
 * one. The orthographic size is half the height of the view, so the scale is the viewport's height
 * in pixels divided by twice the size. World y points up while screen y counts down from the top,
 * so the conversions flip it. The calls either take the screen size as an argument or use the
 * output size of the render backend.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera2D.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace bopli {
namespace {

constexpr Vector2 kScreen{800, 600};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class CameraTest : public ::testing::Test {
protected:
    Camera2D& AddCamera(const char* name) {
        return engine.activeScene().CreateObject(name).AddComponent<Camera2D>();
    }

    Engine engine;
    // Declared after engine because AddCamera creates the object in the engine's active scene.
    Camera2D& camera = AddCamera("camera");
};

TEST_F(CameraTest, MapsTheViewCentreToTheScreenCentreWithYUp) {
    camera.transform().SetPosition({3, 4, -10});
    camera.SetOrthographicSize(5);  // 600 pixels for 10 units
    ExpectNear(camera.WorldToScreenPoint({3, 4}, kScreen), {400, 300});
    // One unit right and one up at 60 pixels a unit: 400 + 60 across and 300 - 60 down.
    ExpectNear(camera.WorldToScreenPoint({4, 5}, kScreen), {460, 240});
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(kScreen), 60);
    const Rect bounds = camera.WorldBounds(kScreen);
    EXPECT_NEAR(bounds.height, 10, 1e-4f);
    EXPECT_NEAR(bounds.width, 10 * 800.0f / 600.0f, 1e-4f);
    // World bounds start at the lower edge: 4 - 5 = -1.
    EXPECT_NEAR(bounds.y, -1, 1e-4f);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
    struct Case {
        Vector3 position;
        float rotation, size;
        Rect viewport;
    };
    // Rotation, size and an off-centre viewport are each varied. Points such as (-20, 40) lie
    // outside the view and still have to come back, so neither conversion may clamp.
    const Case cases[] = {{{0, 0, 0}, 0, 5, {0, 0, 1, 1}},
                          {{-7, 2, 0}, 30, 2.5f, {0, 0, 1, 1}},
                          {{1, 1, 0}, -90, 8, {0.5f, 0.25f, 0.5f, 0.5f}}};
    for (const Case& c : cases) {
        camera.transform().SetPosition(c.position);
        camera.transform().SetRotation(c.rotation);
        camera.SetOrthographicSize(c.size);
        camera.SetViewport(c.viewport);
        for (Vector2 world : {Vector2{0, 0}, Vector2{3.5f, -1}, Vector2{-20, 40}})
            ExpectNear(
                camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world, kScreen), kScreen),
                world);
    }
}

TEST_F(CameraTest, ViewportPlacesTheViewInPartOfTheScreen) {
    camera.SetViewport({0.5f, 0, 0.5f, 0.5f});  // the top right quarter
    EXPECT_EQ(camera.PixelViewport(kScreen), (IntRect{400, 0, 400, 300}));
    // The view's centre lands in the middle of its own viewport, 400 + 200 across and 150 down,
    // not in the middle of the screen.
    ExpectNear(camera.WorldToScreenPoint({0, 0}, kScreen), {600, 150});
    // The same 10 units now share 300 pixels.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(kScreen), 30);
}

TEST_F(CameraTest, ConversionsWithoutASizeUseTheBackendOutput) {
    engine.System<RenderSystem>().SetBackend(
        std::make_unique<NullRenderBackend>(Vector2{200, 100}));
    ExpectNear(camera.WorldToScreenPoint({0, 0}), {100, 50});
    // 100 pixels for 10 units makes 10 a unit, so the top edge, 50 pixels above the centre, is 5
    // units up.
    ExpectNear(camera.ScreenToWorldPoint({100, 0}), {0, 5});
}

TEST_F(CameraTest, MainCameraIsTheTaggedOneElseTheFirstDrawn) {
    Camera2D& front = AddCamera("front");
    // A lower depth is drawn earlier, which puts this camera first although it was created second.
    front.SetDepth(-5);
    EXPECT_EQ(Camera2D::main(), &front);
    camera.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera2D::main(), &camera);
    // The tag counts only while its object is active, so the choice falls back to draw order.
    camera.gameObject().SetActive(false);
    EXPECT_EQ(Camera2D::main(), &front);
    front.SetEnabled(false);
    // With no usable camera left the result is null, which callers have to expect.
    EXPECT_EQ(Camera2D::main(), nullptr);
}

}  // namespace
}  // namespace bopli
