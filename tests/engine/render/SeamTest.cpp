// Translucent shapes at the sizes a 2400x1080 screen draws the HUD at: every pixel inside a
// shape is blended exactly once, so no line crosses it where its triangles meet.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace bopli {
namespace {

constexpr int kWidth = 2400, kHeight = 1080;
const Color kBackground = Color::Hex(0x6EC3F7);
const Color kPanel = Color::Hex(0x283A58).WithAlpha(0.7f);

struct Shape {
    const char* name;
    Rect bounds;   // output pixels
    float radius;  // of the corners
};

class SeamTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        raster = &render.SetBackend(std::make_unique<RasterRenderBackend>(kWidth, kHeight));
        auto& camera = engine.activeScene().CreateObject("camera").AddComponent<Camera2D>();
        camera.SetBackgroundColor(kBackground);
    }

    Engine engine;
    // Bound through engine, so it has to be declared after it: members initialise in declaration
    // order.
    RenderSystem& render = engine.System<RenderSystem>();
    // Not owned: SetUp hands the backend to render, and this stays valid only as long as render
    // keeps it.
    RasterRenderBackend* raster = nullptr;
};

TEST_P(SeamTest, EveryPixelInsideIsBlendedOnce) {
    const Shape& shape = GetParam();
    auto& painter = engine.activeScene().CreateObject("panel").AddComponent<test::TestPainter>();
    painter.SetSpace(DrawSpace::Screen);
    painter.paint = [&shape](DrawList& list, const RenderContext&) {
        list.FillRoundedRect(shape.bounds, shape.radius, kPanel);
    };
    render.Render();

    // The panel blended once, at its alpha of 0.7. Red goes from 110 towards 40 and lands on 61; a
    // second blend would bring it to about 46, far outside the tolerance of 1.
    const Color32 expected =
        Color::Mix(kBackground, kPanel.WithAlpha(1), kPanel.a).WithAlpha(1).ToColor32();
    const Rect& b = shape.bounds;
    const float r = shape.radius;
    int checked = 0, wrong = 0;
    for (int y = static_cast<int>(b.y) + 2; y < static_cast<int>((b.y + b.height)) - 2; ++y) {
        for (int x = static_cast<int>(b.x) + 2; x < static_cast<int>((b.x + b.width)) - 2; ++x) {
            // Inside the outline by at least 2 pixels, corners included.
            const float px = x + 0.5f, py = y + 0.5f;
            // The nearest point of the rectangle inset by the radius; a pixel centre within r of
            // it lies in the shape. For "Bar" cy is always 87, so over the straight part a centre
            // at y 74.5 is 12.5 away and passes the limit of 13.
            const float cx = std::clamp(px, b.x + r, (b.x + b.width) - r);
            const float cy = std::clamp(py, b.y + r, (b.y + b.height) - r);
            if (std::hypot(px - cx, py - cy) > r - 2)
                continue;
            ++checked;
            const Color32 pixel = raster->PixelAt(x, y);
            // The count goes up for each wrong pixel, but just the first five are printed, so a
            // broken shape does not flood the log.
            if (!test::Near(pixel, expected, 1) && ++wrong <= 5)
                ADD_FAILURE() << x << "," << y << " is " << pixel << ", not " << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    // Guards against a loop that skips everything. Even the circular "Button" covers about three
    // quarters of its bounds after the inset.
    EXPECT_GT(checked, b.width * b.height / 2);
}

// GoogleTest builds test names from these, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(HudShapes, SeamTest,
                         ::testing::Values(Shape{"Pill", {960.3f, 30.6f, 420, 114}, 57},
                                           Shape{"Button", {2017.5f, 737.25f, 288, 288}, 144},
                                           Shape{"Card", {700.2f, 240.7f, 1000.4f, 600.1f}, 54},
                                           Shape{"Bar", {1086, 72, 270, 30}, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bopli
