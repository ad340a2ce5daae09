// Interfaces drawn through the software backend, checked pixel by pixel.
#include <gtest/gtest.h>

#include "engine/render/RasterRenderBackend.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiFixture.h"

namespace bopli {
namespace {

using test::Near;

constexpr Color32 kUiBlack{0, 0, 0, 255};
constexpr Color32 kUiRed{255, 0, 0, 255};
constexpr Color32 kUiGreen{0, 255, 0, 255};
constexpr Color32 kUiWhite{255, 255, 255, 255};

struct Pixel {
    int x, y;
};

// A 320x240 screen, black where nothing is drawn, one pixel per canvas unit.
class UiRenderTest : public test::UiFixture {
protected:
    // An image of the colour centred on the canvas, or on the parent given.
    ui::Image& Centred(const char* name, Vector2 size, Color color, Component* parent = nullptr) {
        // With a zero position the image is symmetric about pixel (160, 120) when the parent is
        // centred too, so a width of 100 spans x 110..210.
        auto& image = AddChild<ui::Image>(parent ? *parent : canvas, name, {0.5f, 0.5f}, {}, size);
        image.color = color;
        return image;
    }
    // Renders at once without running an engine frame, so changes made to a component just before
    // must take effect in the render itself.
    void Draw() { render.Render(); }
    Color32 At(Pixel p) const { return raster.PixelAt(p.x, p.y); }
    void Expect(std::initializer_list<Pixel> pixels, Color32 color) const {
        for (Pixel p : pixels)
            EXPECT_TRUE(Near(At(p), color)) << p.x << "," << p.y << " is " << At(p);
    }

    // Declared before the canvas so that the canvas is created on the 320x240 screen and not on
    // the fixture's default size.
    RasterRenderBackend& raster =
        render.SetBackend(std::make_unique<RasterRenderBackend>(320, 240));
    ui::Canvas& canvas = NewCanvas();
};

TEST_F(UiRenderTest, ChildrenDrawOverParentsAndLaterSiblingsOverEarlierOnes) {
    auto& backdrop = NewCanvas("backdrop");
    backdrop.SetSortingOrder(-1);  // enabled later, sorted below
    auto& white = AddChild<ui::Image>(backdrop, "white", {0, 0}, {}, {320, 240});
    white.color = Color::White();
    auto& parent = Centred("parent", {100, 100}, Color(0, 0, 1));
    Centred("child", {40, 40}, Color(1, 0, 0), &parent);
    // Centred 50 units to the right, so it spans x 190..230 and shares x 190..210 with the parent.
    AddChild<ui::Image>(canvas, "later", {0.5f, 0.5f}, {50, 0}, {40, 40}).color = Color(0, 1, 0);
    Draw();
    Expect({{160, 120}}, kUiRed);
    Expect({{125, 120}}, {0, 0, 255, 255});
    Expect({{210, 120}}, kUiGreen);  // the later sibling overlaps the parent's right edge
    Expect({{5, 5}, {300, 200}}, kUiWhite);
}

TEST_F(UiRenderTest, AMaskClipsItsChildrenOnly) {
    // The window spans x 110..210 and y 80..160; its child would cover the whole screen.
    auto& window = Centred("window", {100, 80}, Color::Clear());
    // The mask sits on an object whose own image is clear, so any red seen inside the window comes
    // from the child alone.
    window.gameObject().AddComponent<ui::Mask>();
    Centred("inside", {320, 240}, Color(1, 0, 0), &window);
    AddChild<ui::Image>(canvas, "after", {0, 0}, {}, {40, 40}).color = Color(0, 1, 0);
    Draw();
    Expect({{111, 81}, {160, 120}, {208, 158}}, kUiRed);
    // The first four pixels lie about two outside each edge of the window, which leaves room for
    // rounding at the border itself.
    Expect({{108, 120}, {212, 120}, {160, 78}, {160, 162}, {5, 5}}, kUiBlack);
    // Canvas y runs up while pixel rows run down: anchored at {0, 0}, the 40x40 image fills rows
    // 200..240 at the bottom of the screen.
    Expect({{10, 230}}, kUiGreen);  // drawn after the mask, unclipped
}

TEST_F(UiRenderTest, ACutoutCoversAllButItsHoleAndLetsThePointerThroughIt) {
    auto& button = Centred("under", {20, 20}, Color(0, 1, 0));
    auto& iris = AddChild<ui::CutoutMask>(canvas, "iris", {0.5f, 0.5f}, {}, {0, 0});
    // Anchors on opposite corners stretch the rect over the parent, and the zero size passed above
    // adds nothing, so the cutout covers the full screen.
    iris.rectTransform().SetAnchors({0, 0}, {1, 1});
    iris.color = Color(1, 0, 0);
    // The samples stay clear of the hole's soft edge: 45 from the centre is inside a radius of 50,
    // 56 is outside.
    iris.radius = 50;
    Draw();
    Expect({{160, 120}}, kUiGreen);  // what lies under the hole shows
    Expect({{160 + 45, 120}, {160, 120 - 45}}, kUiBlack);
    Expect({{160 + 56, 120}, {160, 120 + 56}, {0, 0}, {319, 239}}, kUiRed);
    // The iris was created after the button and covers it, so getting the button back means that
    // the hole turns the hit away. Off the hole, the iris itself takes the pointer.
    EXPECT_EQ(ui.Raycast({160, 120}), &button);
    EXPECT_EQ(ui.Raycast({5, 5}), &iris);

    // The centre is in the rect's frame, y up.
    iris.center = {100, 50};
    Draw();
    Expect({{260, 70}, {260 + 45, 70}}, kUiBlack);
    Expect({{160, 120}, {260, 125}}, kUiRed);
}

TEST_F(UiRenderTest, FillsShowTheirShareOfPlainAndSpriteImages) {
    struct Case {
        const char* name;
        ui::FillMethod method;
        float amount;
        bool clockwise;
        std::vector<Pixel> shown, hidden;
    };
    // The image spans x 110..210 and y 70..170 around (160, 120).
    using Fill = ui::FillMethod;
    // Expected regions follow from the 100x100 square: half horizontally is x 110..160, a quarter
    // vertically is the bottom rows 145..170. Radial fills start at the top centre, so a clockwise
    // quarter is the upper right and a counter-clockwise one the upper left. Pixels such as (207,
    // 73) sit in the corner, showing that the radial fill reaches the square's edge and is not cut
    // to a circle.
    const Case cases[] = {
        {"left half", Fill::Horizontal, 0.5f, true, {{115, 120}, {155, 75}}, {{165, 120}}},
        {"bottom quarter", Fill::Vertical, 0.25f, true, {{160, 165}, {115, 150}}, {{160, 140}}},
        {"quarter clockwise",
         Fill::Radial360,
         0.25f,
         true,
         {{185, 95}, {207, 73}},
         {{135, 95}, {185, 145}, {135, 145}}},
        {"quarter counter-clockwise",
         Fill::Radial360,
         0.25f,
         false,
         {{135, 95}, {113, 73}},
         {{185, 95}, {185, 145}}},
        {"three quarters",
         Fill::Radial360,
         0.75f,
         true,
         {{185, 95}, {185, 145}, {135, 145}},
         {{135, 95}}},
    };
    auto texture = test::SolidImage(4, 4, {255, 255, 255, 255});
    auto sprite = std::make_shared<Sprite>(Sprite{texture, {0, 0, 4, 4}});
    auto& image = Centred("fill", {100, 100}, Color(0, 1, 0));
    // The sprite is plain white and tinted by the image's green, so the same expectations hold
    // with and without it.
    for (bool withSprite : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (withSprite ? " of a sprite" : ""));
            // All four properties are set for each case, because the one image is reused and would
            // otherwise keep values from the case before.
            image.sprite = withSprite ? sprite : nullptr;
            image.fillMethod = c.method;
            image.fillAmount = c.amount;
            image.fillClockwise = c.clockwise;
            Draw();
            for (Pixel p : c.shown)
                EXPECT_TRUE(Near(At(p), kUiGreen)) << p.x << "," << p.y << " is " << At(p);
            for (Pixel p : c.hidden)
                EXPECT_TRUE(Near(At(p), kUiBlack)) << p.x << "," << p.y << " is " << At(p);
        }
    }
}

TEST_F(UiRenderTest, RoundedCornersStayRoundWhenFilledRadially) {
    auto& image = Centred("rounded", {100, 100}, Color(0, 1, 0));
    // The corner's arc is centred 30 in from both edges, at (140, 100) for the upper left. Pixel
    // (112, 72) is 28 away on each axis, about 39.6 in all, so it is cut off, while (160, 72) on
    // the straight top edge stays.
    image.cornerRadius = 30;
    Draw();
    Expect({{160, 72}, {112, 120}, {160, 120}}, kUiGreen);
    Expect({{112, 72}, {207, 167}}, kUiBlack);
    image.fillMethod = ui::FillMethod::Radial360;
    image.fillAmount = 0.25f;
    Draw();
    Expect({{190, 100}, {165, 72}}, kUiGreen);
    // Pixel (207, 73) belongs to the filled quarter but falls outside the corner's arc, so it must
    // be black here although a square image shows it. Pixel (150, 100) is inside the shape but
    // left of the filled quarter.
    Expect({{207, 73}, {150, 100}}, kUiBlack);
}

TEST_F(UiRenderTest, PreservedAspectCentresTheSpriteInTheRect) {
    auto texture = test::SolidImage(2, 1, {255, 0, 0, 255});
    auto& image = Centred("wide", {100, 100}, Color::White());
    image.sprite = std::make_shared<Sprite>(Sprite{texture, {0, 0, 2, 1}});
    // Fitting the 2:1 sprite into 100x100 keeps the full width and halves the height, so it covers
    // rows 95..145 and leaves bands above and below.
    image.preserveAspect = true;
    Draw();
    Expect({{160, 120}, {112, 100}, {208, 140}}, kUiRed);  // 100x50 around the centre
    Expect({{160, 90}, {160, 150}}, kUiBlack);
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().sizeDelta, Vector2(2, 1));
}

class UiTextRenderTest : public UiRenderTest {
protected:
    // Glyphs need a font found on the machine. Skipping in SetUp, and not in a helper, stops the
    // test body from running.
    void SetUp() override {
        if (render.fonts().path(kRegularFont).empty())
            GTEST_SKIP() << "no system font";
    }
    // Lit pixels inside and outside the rect x 60..260, y 90..150, and the columns lit.
    struct Spread {
        // The start values lie beyond both screen edges, so the first lit pixel replaces both. On
        // a blank screen left stays at 320 and right at -1.
        int inside = 0, outside = 0, left = 320, right = -1;
    };
    Spread Measure() {
        Draw();
        Spread s;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                // Only the red channel is read, and the threshold drops the faint pixels at the
                // edges of glyphs.
                if (At({x, y}).r < 100)
                    continue;
                const bool in = x >= 60 && x < 260 && y >= 90 && y < 150;
                (in ? s.inside : s.outside)++;
                s.left = std::min(s.left, x);
                s.right = std::max(s.right, x);
            }
        }
        return s;
    }

    // Centred at (160, 120), a 200x60 rect gives the bounds that Measure tests, with the upper
    // ones excluded.
    ui::Text& text = AddChild<ui::Text>(canvas, "label", {0.5f, 0.5f}, {}, {200, 60});
};

constexpr const char* kLong = "Bopli rolls over the hills and far away";

TEST_F(UiTextRenderTest, ATextThatFitsDrawsInsideItsRectOnly) {
    text.text = "Hello";
    const Spread s = Measure();
    EXPECT_GT(s.inside, 60);
    EXPECT_EQ(s.outside, 0);
}

TEST_F(UiTextRenderTest, LongTextWrapsAtTheRectsWidth) {
    text.text = kLong;
    const Spread s = Measure();
    // Guards the two checks on columns, of which the first would pass on a blank screen because
    // left would still be 320.
    EXPECT_GT(s.inside, 60);
    EXPECT_GE(s.left, 60);
    // Only the columns are bounded: wrapping limits the width, and the lines may still run past
    // the rect's height.
    EXPECT_LT(s.right, 260);
}

TEST_F(UiTextRenderTest, BestFitShrinksTheTextIntoTheRect) {
    text.text = kLong;
    text.fontSize = 40;
    // Measured before best fit is switched on, so the later zero outside is known to come from the
    // shrinking.
    EXPECT_GT(Measure().outside, 0);  // three lines of 40 overflow 60 high
    text.bestFit = true;
    text.minFontSize = 8;
    text.maxFontSize = 40;
    const Spread s = Measure();
    EXPECT_GT(s.inside, 60);
    EXPECT_EQ(s.outside, 0);
    const float fitted = text.FittedFontSize({200, 60}, 1);
    // Strictly below the maximum, because the same text at 40 was just seen to overflow.
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, 8);
}

TEST_F(UiTextRenderTest, AlignmentPlacesTheTextAtTheRectsSides) {
    text.text = "Hi";
    text.alignment = TextAlign::Left;
    // The rect covers columns 60 to 259, so each side allows about four pixels for the glyph's own
    // margin.
    EXPECT_LE(Measure().left, 64);
    text.alignment = TextAlign::Right;
    EXPECT_GE(Measure().right, 255);
}

}  // namespace
}  // namespace bopli
