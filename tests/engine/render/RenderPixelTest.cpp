// Frames drawn through the software backends, checked pixel by pixel: a blank or broken
// renderer fails here.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace bopli {
namespace {

using test::Near;
using test::PixelOf;

// The tests rely on this size for their literal coordinates: (80, 60) is the middle of the frame.
constexpr int kWidth = 160, kHeight = 120;
// Not black, so a frame that was never cleared and holds zeros does not pass for the background.
constexpr Color32 kBackground{0, 0, 64, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

Color ToColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// One parameter of the suite. It holds a function rather than a backend, because each test builds
// its own and hands it over to the render system.
struct Backend {
    const char* name;
    std::unique_ptr<RenderBackend> (*make)();
};

std::unique_ptr<RenderBackend> MakeRaster() {
    return std::make_unique<RasterRenderBackend>(kWidth, kHeight);
}
// May come back null, which SetUp turns into a failure before the test body runs.
std::unique_ptr<RenderBackend> MakeSdlSoftware() {
    return SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
}

// A camera at the origin, 10 pixels to the unit: world (x, y) is pixel (80 + 10x, 60 - 10y).
class RenderPixelTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        auto backend = GetParam().make();
        ASSERT_TRUE(backend);
        // The raw pointer is taken before the move, because the render system owns the backend
        // from then on. It stays usable as long as no test replaces the backend.
        m_backend = backend.get();
        render.SetBackend(std::move(backend));
        auto& camera = engine.activeScene().CreateObject("camera").AddComponent<Camera2D>();
        // The size is half the visible height: 120 pixels over 12 units make 10 pixels per unit.
        camera.SetOrthographicSize(6);
        camera.SetBackgroundColor(ToColor(kBackground));
    }

    // Draws in world space, or in screen pixels.
    void Paint(std::function<void(DrawList&)> paint, DrawSpace space = DrawSpace::World) {
        // Each call adds another object, so several paints in one test are separate renderers that
        // sort against each other.
        auto& painter =
            engine.activeScene().CreateObject("painter").AddComponent<test::TestPainter>();
        painter.SetSpace(space);
        // Nothing is drawn yet: the callback runs when Frame renders. It therefore holds its own
        // copy of paint, and callers must not capture locals by reference that are gone by then.
        painter.paint = [paint](DrawList& list, const RenderContext&) { paint(list); };
    }

    // Renders once and copies the pixels out. Snapshot is called on the concrete classes, and
    // whatever is not the raster backend is taken to be the SDL one, so a third backend in the
    // suite needs its own branch here.
    Image Frame() {
        render.Render();
        if (auto* raster = dynamic_cast<RasterRenderBackend*>(m_backend))
            return raster->Snapshot();
        return static_cast<SdlRenderBackend*>(m_backend)->Snapshot();
    }

    static Vector2 Pixel(Vector2 world) { return {80 + 10 * world.x, 60 - 10 * world.y}; }
    // The casts cut off the fraction, which picks the pixel that contains the point: (0, 2.35)
    // maps to y = 36.5 and reads row 36.
    static Color32 At(const Image& image, Vector2 world) {
        const Vector2 p = Pixel(world);
        return PixelOf(image, static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Has to be declared before render, which is a reference to a system inside it.
    Engine engine;
    RenderSystem& render = engine.System<RenderSystem>();
    RenderBackend* m_backend = nullptr;
};

TEST_P(RenderPixelTest, EmptyFrameIsTheCameraBackground) {
    const Image image = Frame();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    // Both corners and the middle, so that a clear covering just part of the frame fails.
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, kHeight - 1}, {80, 60}})
        EXPECT_TRUE(Near(PixelOf(image, x, y), kBackground, 1)) << x << "," << y;
}

TEST_P(RenderPixelTest, ConcavePolygonFillsItsOutlineOnly) {
    // An L: the notch at the top right stays empty.
    Paint([](DrawList& list) {
        const Vector2 l[] = {{-4, -4}, {4, -4}, {4, -1}, {-1, -1}, {-1, 4}, {-4, 4}};
        list.FillPolygon(l, ToColor(kRed));
    });
    const Image image = Frame();
    EXPECT_TRUE(Near(At(image, {-3, -3}), kRed));
    EXPECT_TRUE(Near(At(image, {3, -2}), kRed));
    EXPECT_TRUE(Near(At(image, {-3, 3}), kRed));
    // The point (2, 2) lies inside the bounding square of the L but outside its outline. Printing
    // the pixel shows what was drawn there instead.
    EXPECT_TRUE(Near(At(image, {2, 2}), kBackground)) << At(image, {2, 2});
    EXPECT_TRUE(Near(At(image, {6, 0}), kBackground));
    EXPECT_TRUE(Near(At(image, {0, -5}), kBackground));
}

TEST_P(RenderPixelTest, CircleIsRoundWithASoftEdge) {
    Paint([](DrawList& list) { list.FillCircle({0, 0}, 3, ToColor(kGreen)); });
    const Image image = Frame();
    EXPECT_TRUE(Near(PixelOf(image, 80, 60), kGreen));
    // The radius is 30 pixels. Samples 3 pixels inside and outside the rim keep clear of the soft
    // edge.
    EXPECT_TRUE(Near(PixelOf(image, 80 + 27, 60), kGreen));
    EXPECT_TRUE(Near(PixelOf(image, 80, 60 - 27), kGreen));
    EXPECT_TRUE(Near(PixelOf(image, 80 + 33, 60), kBackground));
    // The corner of the bounding square is outside the disc.
    EXPECT_TRUE(Near(PixelOf(image, 80 + 24, 60 + 24), kBackground));
    // Feathered, not stair-stepped: the pixels between green and background lie on the edge.
    int mixed = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int g = PixelOf(image, x, y).g;
            // Green is 0 in the background and 255 in the disc, so a value in between measures how
            // much of the pixel is covered.
            if (g > 40 && g < 215) {
                ++mixed;
                EXPECT_NEAR(std::hypot(x + 0.5f - 80, y + 0.5f - 60), 30, 1.5) << x << "," << y;
            }
        }
    }
    // The rim is about 188 pixels long, so a feathered edge gives far more than 40 mixed pixels,
    // while a hard one gives none.
    EXPECT_GT(mixed, 40);
}

TEST_P(RenderPixelTest, SpriteIsUprightTintableAndFlips) {
    // 2x2 image: red, green on the top row; blue, white below. 0.5 pixels per unit: 4 units.
    auto image = std::make_shared<Image>();
    image->width = image->height = 2;
    image->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const Sprite sprite{image, {0, 0, 2, 2}, {0.5f, 0.5f}, 0.5f};
    Paint([sprite](DrawList& list) {
        // The sprite is 4 units wide and centred on its pivot, so it spans x from -6 to -2 here.
        // Without the pop below, the second translation would add to this one and put the other
        // sprite at -1 instead of 3.
        list.PushTransform(Affine2::Translation({-4, 0}));
        list.DrawSprite(sprite);
        list.PopTransform();
        list.PushTransform(Affine2::Translation({3, 0}));
        list.DrawSprite(sprite, Color::White(), /*flipX=*/true);
        list.PopTransform();
    });
    const Image frame = Frame();
    // Quadrant centres sit one texel-quarter from the texel centres.
    EXPECT_TRUE(Near(At(frame, {-5, 1}), kRed, 40)) << At(frame, {-5, 1});
    EXPECT_TRUE(Near(At(frame, {-3, 1}), kGreen, 40));
    EXPECT_TRUE(Near(At(frame, {-5, -1}), kBlue, 40));
    EXPECT_TRUE(Near(At(frame, {-3, -1}), kWhite, 40));
    // Flipping swaps the columns but not the rows: green is now on the left and red on the right,
    // both still on top.
    EXPECT_TRUE(Near(At(frame, {2, 1}), kGreen, 40)) << At(frame, {2, 1});
    EXPECT_TRUE(Near(At(frame, {4, 1}), kRed, 40));
    EXPECT_TRUE(Near(At(frame, {0, 0}), kBackground, 2));
}

TEST_P(RenderPixelTest, ScreenImageIsUprightAndTinted) {
    auto image = std::make_shared<Image>();
    image->width = 1;
    image->height = 2;
    image->rgba = {255, 255, 255, 255, 0, 0, 255, 255};  // white above blue
    Paint(
        [image](DrawList& list) {
            // Each texel is stretched to 20 by 20 pixels. The tint multiplies, so white turns red,
            // and blue, which has no red in it, turns black.
            list.DrawImage(image, {0, 0, 1, 2}, {10, 10, 20, 40}, Color(1, 0, 0));
        },
        DrawSpace::Screen);
    const Image frame = Frame();
    // The texel centres are at y = 20 and y = 40. Rows 14 and 46 lie beyond them, away from any
    // blend of the two colours.
    EXPECT_TRUE(Near(PixelOf(frame, 20, 14), kRed, 40)) << PixelOf(frame, 20, 14);
    EXPECT_TRUE(Near(PixelOf(frame, 20, 46), kBlack, 40)) << PixelOf(frame, 20, 46);
    EXPECT_TRUE(Near(PixelOf(frame, 35, 20), kBackground, 2));
}

TEST_P(RenderPixelTest, TextDrawsGlyphsAroundItsAnchor) {
    // Glyphs need a font installed on the machine, so the test is skipped where none was found.
    if (render.fonts().path(kBoldFont).empty())
        GTEST_SKIP() << "no system font";
    Paint(
        [](DrawList& list) {
            TextStyle style;
            style.font = kBoldFont;
            style.size = 40;
            list.DrawText("HI", {80, 60}, style);
        },
        DrawSpace::Screen);
    const Image frame = Frame();
    int bright = 0, strayBright = 0;
    double sumX = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The background has no red at all, so the red channel alone tells glyph pixels from
            // it, and the threshold leaves out their faint edges.
            if (PixelOf(frame, x, y).r < 160)
                continue;
            const bool nearAnchor = std::abs(x - 80) < 45 && std::abs(y - 60) < 30;
            (nearAnchor ? bright : strayBright)++;
            sumX += x;
        }
    }
    EXPECT_GT(bright, 150);
    EXPECT_EQ(strayBright, 0);
    // The mean x of the bright pixels shows the centring. The max avoids a division by zero when
    // nothing was drawn, a case that the count above already reports.
    EXPECT_NEAR(sumX / std::max(bright, 1), 80, 8);  // centred
}

TEST_P(RenderPixelTest, TextOutlineAndShadowSurroundTheGlyphs) {
    if (render.fonts().path(kBoldFont).empty())
        GTEST_SKIP() << "no system font";
    Paint(
        [](DrawList& list) {
            // A grey backdrop is far from white, black and red, so it adds to none of the three
            // counts below.
            list.FillRect({0, 0, kWidth, kHeight}, Color(0.5f, 0.5f, 0.5f));
            TextStyle style;
            style.font = kBoldFont;
            style.size = 48;
            style.outlineWidth = 3;
            style.shadowOffset = {6, 6};
            style.shadowColor = Color(1, 0, 0);
            list.DrawText("I", {80, 60}, style);
        },
        DrawSpace::Screen);
    const Image frame = Frame();
    int white = 0, black = 0, red = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color32 c = PixelOf(frame, x, y);
            // The result of Near is added as 0 or 1. The tolerance leaves blended edge pixels out,
            // so the counts stand for solid areas.
            white += Near(c, kWhite, 30);
            black += Near(c, kBlack, 30);
            red += Near(c, kRed, 30);
        }
    }
    EXPECT_GT(white, 60);
    EXPECT_GT(black, 60);  // the outline around the glyph
    EXPECT_GT(red, 30);    // the shadow, showing below and to the right of the outline
}

TEST_P(RenderPixelTest, ClipRectLimitsDrawingUntilPopped) {
    Paint(
        [](DrawList& list) {
            // The clip covers columns 20 to 59 and rows 20 to 49. The samples sit a pixel or two
            // to either side of its borders.
            list.PushClipRect({20, 20, 40, 30});
            list.FillRect({0, 0, kWidth, kHeight}, ToColor(kRed));
            list.PopClipRect();
            // Lies wholly outside the clip, so it shows only if the pop took effect.
            list.FillRect({100, 80, 10, 10}, ToColor(kGreen));
        },
        DrawSpace::Screen);
    const Image frame = Frame();
    EXPECT_TRUE(Near(PixelOf(frame, 21, 21), kRed));
    EXPECT_TRUE(Near(PixelOf(frame, 58, 48), kRed));
    EXPECT_TRUE(Near(PixelOf(frame, 61, 30), kBackground, 1));
    EXPECT_TRUE(Near(PixelOf(frame, 30, 51), kBackground, 1));
    EXPECT_TRUE(Near(PixelOf(frame, 19, 30), kBackground, 1));
    EXPECT_TRUE(Near(PixelOf(frame, 105, 85), kGreen));
}

TEST_P(RenderPixelTest, OutsideCircleCoversEverythingButTheDisc) {
    Paint(
        [](DrawList& list) {
            list.FillRect({0, 0, kWidth, kHeight}, ToColor(kWhite));
            list.FillOutsideCircle({80, 60}, 30, ToColor(kBlack));
        },
        DrawSpace::Screen);
    const Image frame = Frame();
    EXPECT_TRUE(Near(PixelOf(frame, 80, 60), kWhite));
    EXPECT_TRUE(Near(PixelOf(frame, 80 + 27, 60), kWhite));
    EXPECT_TRUE(Near(PixelOf(frame, 80 + 33, 60), kBlack));
    // The corners are 100 pixels from the centre, more than three radii. A ring of limited width
    // around the disc would miss them.
    for (auto [x, y] :
         {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
        EXPECT_TRUE(Near(PixelOf(frame, x, y), kBlack)) << x << "," << y;
}

TEST_P(RenderPixelTest, ThickLinesKeepTheirWidthAndCaps) {
    Paint([](DrawList& list) {
        const Vector2 butt[] = {{-4, 2}, {4, 2}};
        // The width is in world units like the points, so 1 means 10 pixels, half of them on each
        // side: 2.35 is within the half width of 0.5 and 2.8 is beyond it.
        list.StrokePolyline(butt, {.width = 1, .color = ToColor(kRed), .cap = LineCap::Butt});
        const Vector2 round[] = {{-4, -2}, {4, -2}};
        list.StrokePolyline(round, {.width = 1, .color = ToColor(kGreen), .cap = LineCap::Round});
    });
    const Image frame = Frame();
    EXPECT_TRUE(Near(At(frame, {0, 2}), kRed));
    EXPECT_TRUE(Near(At(frame, {0, 2.35f}), kRed));
    EXPECT_TRUE(Near(At(frame, {0, 2.8f}), kBackground));
    EXPECT_TRUE(Near(At(frame, {4.3f, 2}), kBackground));  // a butt end stops at the point
    // The cap reaches x = 4.5, so 4.3 is inside it and 4.8 is not.
    EXPECT_TRUE(Near(At(frame, {4.3f, -2}), kGreen));      // a round cap goes half a width on
    EXPECT_TRUE(Near(At(frame, {4.8f, -2}), kBackground));
}

TEST_P(RenderPixelTest, LaterSortingLayerDrawsOnTop) {
    // The colour is captured by value, because the inner lambda runs long after this one has
    // returned.
    auto square = [](Color32 c) {
        return [c](DrawList& list) { list.FillRect({-2, -2, 4, 4}, ToColor(c)); };
    };
    Paint(square(kRed));
    // The last object is the painter just added, so its layer must be set before the next Paint
    // call adds another. Blue is painted later and would win on equal layers.
    engine.activeScene().objects().back()->GetComponent<Renderer>()->SetSorting(1, 0);
    Paint(square(kBlue));
    const Image frame = Frame();
    EXPECT_TRUE(Near(At(frame, {0, 0}), kRed));
}

// Runs each test of the fixture once per backend. The name becomes part of the test name, so it
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(SoftwareBackends, RenderPixelTest,
                         ::testing::Values(Backend{"Raster", MakeRaster},
                                           Backend{"SdlSoftware", MakeSdlSoftware}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bopli
