/*
 * Lays out a small HUD on a canvas and compares the resulting screen rectangles with values worked
 * out by hand, across screen sizes, scale modes and transforms. Anchored positions have y up,
 * while screen rectangles have y down from the top left, so an element near the bottom has a large
 * screen y. Tests change the size through the null render backend and read the rectangles straight
 * after, without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/render/NullRenderBackend.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace bopli {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    // Adds the label to any failure below, since many rectangles are checked by the same four
    // lines.
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// A HUD on a canvas that keeps a 1280x720 layout's proportions in landscape and portrait.
class RectLayoutTest : public test::UiFixture {
protected:
    void SetUp() override {
        canvas.scaleMode = ui::CanvasScaleMode::MatchWidthOrHeight;
        canvas.matchWidthOrHeight = 0.5f;
        // AddChild gave the panel a single anchor point; spreading the anchors over the canvas
        // makes the offsets act as margins of 40 on each side.
        panel.SetAnchors({0, 0}, {1, 1});
        panel.SetOffsets({40, 40}, {-40, -40});
        header.SetAnchors({0, 1}, {1, 1});
        header.pivot = {0.5f, 1};
        // With anchors spread along x, the size is added to the parent's width: 1200 - 20 = 1180.
        // Along y the anchors coincide, so 60 is the height itself.
        header.sizeDelta = {-20, 60};
        header.anchoredPosition = {0, -10};
    }

    // The backend is handed over to render; this reference is kept to change the output size
    // later.
    NullRenderBackend& screen = render.SetBackend(std::make_unique<NullRenderBackend>());
    ui::Canvas& canvas = NewCanvas();
    ui::RectTransform& bottomLeft =
        AddChild<ui::Image>(canvas, "jump", {0, 0}, {20, 20}, {120, 80}).rectTransform();
    ui::RectTransform& topRight =
        AddChild<ui::Image>(canvas, "pause", {1, 1}, {-20, -20}, {100, 100}).rectTransform();
    ui::RectTransform& panel =
        AddChild<ui::Image>(canvas, "panel", {0.5f, 0.5f}, {}, {}).rectTransform();
    ui::RectTransform& header =
        AddChild<ui::Image>(panel, "header", {0.5f, 0.5f}, {}, {}).rectTransform();
    ui::RectTransform& centred =
        AddChild<ui::Image>(panel, "dialog", {0.5f, 0.5f}, {0, 0}, {200, 100}).rectTransform();
};

TEST_F(RectLayoutTest, CornersAndStretchedPanelsHoldInLandscapeAndPortrait) {
    struct Case {
        Vector2 screen;
        Rect bottomLeft, topRight, panel, header, centred;
    };
    // Matching halfway between width and height, both screens are one pixel per unit.
    const Case cases[] = {
        {{1280, 720},
         {20, 620, 120, 80},
         {1160, 20, 100, 100},
         {40, 40, 1200, 640},
         {50, 50, 1180, 60},
         {540, 310, 200, 100}},
        {{720, 1280},
         {20, 1180, 120, 80},
         {600, 20, 100, 100},
         {40, 40, 640, 1200},
         {50, 50, 620, 60},
         {260, 590, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        // For 720x1280 the ratios to the layout are 0.5625 and 1.7778, whose geometric mean is 1.
        // The jump button's top is then 1280 - 20 - 80 = 1180.
        screen.SetOutputSize(c.screen);
        ExpectRect(bottomLeft.screenRect(), c.bottomLeft, "anchored bottom left");
        ExpectRect(topRight.screenRect(), c.topRight, "anchored top right");
        ExpectRect(panel.screenRect(), c.panel, "stretched with margins");
        ExpectRect(header.screenRect(), c.header, "stretched along the panel's top");
        ExpectRect(centred.screenRect(), c.centred, "centred in the panel");
    }
    // Offsets are in canvas units and do not depend on the screen size used last.
    EXPECT_EQ(panel.offsetMin(), Vector2(40, 40));
    EXPECT_EQ(panel.offsetMax(), Vector2(-40, -40));
}

TEST_F(RectLayoutTest, ScaleModesSizeTheCanvasForTheScreen) {
    struct Case {
        ui::CanvasScaleMode mode;
        float match;
        Vector2 screen;
        float scale;
    };
    using Mode = ui::CanvasScaleMode;
    // ScaleToFit takes the smaller ratio, so 1280x1440 gives min(1, 2) = 1. A match of 0 follows
    // the width and 1 the height; one half on 2560x720 gives the square root of 2 * 1, not the
    // average 1.5.
    const Case cases[] = {
        {Mode::ConstantPixelSize, 0, {720, 1280}, 2},  // scaleFactor below
        {Mode::ScaleToFit, 0, {2560, 1440}, 2},
        {Mode::ScaleToFit, 0, {720, 1280}, 0.5625f},
        {Mode::ScaleToFit, 0, {1280, 1440}, 1},
        {Mode::MatchWidthOrHeight, 0, {720, 1280}, 0.5625f},
        {Mode::MatchWidthOrHeight, 1, {720, 1280}, 1280.0f / 720},
        {Mode::MatchWidthOrHeight, 0.5f, {2560, 720}, std::sqrt(2.0f)},
    };
    canvas.scaleFactor = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " match " << c.match << " on "
                                        << c.screen.x << "x" << c.screen.y);
        canvas.scaleMode = c.mode;
        canvas.matchWidthOrHeight = c.match;
        screen.SetOutputSize(c.screen);
        EXPECT_NEAR(canvas.ScaleFor(c.screen), c.scale, 1e-4f);
        // The bottom-left control keeps its margin and size in canvas units.
        const float s = c.scale;
        // The top edge lies a margin of 20 plus a height of 80 above the screen's bottom, hence
        // 100 * s.
        ExpectRect(bottomLeft.screenRect(), {20 * s, c.screen.y - 100 * s, 120 * s, 80 * s},
                   "anchored bottom left");
        ExpectRect(panel.screenRect(), {40 * s, 40 * s, c.screen.x - 80 * s, c.screen.y - 80 * s},
                   "stretched");
    }
}

TEST_F(RectLayoutTest, RotationAndScaleTurnAboutThePivot) {
    // The dialog is 200x100 around (640, 360).
    centred.transform().SetLocalScale({2, 2, 1});
    ExpectRect(centred.screenRect(), {440, 260, 400, 200}, "scaled");
    centred.transform().SetLocalScale({1, 1, 1});
    centred.transform().SetLocalRotation(90);
    ExpectRect(centred.screenRect(), {590, 260, 100, 200}, "a quarter turn");
    // After the turn the dialog reaches 100 pixels up and down but only 50 sideways. The second
    // point, 90 to the right, would have been inside before it.
    EXPECT_TRUE(centred.ContainsScreenPoint({640, 450}));
    EXPECT_FALSE(centred.ContainsScreenPoint({730, 360}));

    // Local points have y up; the quarter turn is counter-clockwise on screen.
    const Vector2 local = centred.ScreenToLocalPoint({640, 300});  // 60 pixels up
    // The quarter turn points the dialog's own x axis up the screen, so 60 pixels up come out as x
    // = 60.
    EXPECT_NEAR(local.x, 60, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

TEST_F(RectLayoutTest, AnObjectWithoutARectPassesItsParentsOn) {
    // The group has no rect, so its child is anchored to the panel instead, whose bottom right
    // corner is at (1240, 680).
    GameObject& group = engine.activeScene().CreateObject("group", &panel.gameObject());
    auto& corner = AddChild<ui::Image>(group, "corner", {1, 0}, {0, 0}, {10, 10});
    ExpectRect(corner.rectTransform().screenRect(), {1230, 670, 10, 10}, "panel's bottom right");
}

}  // namespace
}  // namespace bopli
