// The home screen after a completed and after a failed level, drawn through the software
// backend in landscape and portrait and written to build/home-*.png to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "game/store/ChangeSkinUI.h"
#include "game/ui/HudStyle.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/home/HomeTestSupport.h"
#include "tests/support/EngineRun.h"

namespace bopli::test {
namespace {

class HomeRenderTest : public HomeTest {
protected:
    // Runs the result for a while, then draws a frame of the given size to the file.
    RasterRenderBackend& Shoot(const std::string& name, Vector2 size, float seconds) {
        RunPaced(engine, static_cast<int>(seconds * 60));
        auto& render = engine.System<RenderSystem>();
        auto& raster = render.SetBackend(std::make_unique<RasterRenderBackend>(
            static_cast<int>(size.x), static_cast<int>(size.y)));
        Frames(1);  // laid out for this screen
        bool saved = false;
        render.RequestScreenshot(BOPLI_BINARY_DIR "/" + name, [&saved](bool ok) { saved = ok; });
        Frames(1);
        EXPECT_TRUE(saved) << name;
        return raster;
    }
    Rect ScreenRectOf(const char* name) {
        Transform* found = home->m_mainPanel->transform().Find(name);
        return found ? ui::RectTransform::Of(found->gameObject()).screenRect() : Rect{0, 0, 0, 0};
    }
    // The screen rect of an object and of all it shows under it.
    static Rect ShownBounds(GameObject& object) {
        Rect r = ui::RectTransform::Of(object).screenRect();
        for (Transform* child : object.transform().children()) {
            if (!child->gameObject().activeSelf() ||
                !child->gameObject().GetComponent<ui::RectTransform>())
                continue;
            const Rect c = ShownBounds(child->gameObject());
            const float right = std::max(r.x + r.width, c.x + c.width);
            const float bottom = std::max(r.y + r.height, c.y + c.height);
            r.x = std::min(r.x, c.x);
            r.y = std::min(r.y, c.y);
            r.width = right - r.x;
            r.height = bottom - r.y;
        }
        return r;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
    static std::size_t Colours(const RasterRenderBackend& raster, Vector2 size) {
        std::set<uint32_t> colours;
        for (int y = 0; y < size.y; y += 8) {
            for (int x = 0; x < size.x; x += 8) {
                const Color32 c = raster.PixelAt(x, y);
                colours.insert(c.r << 16 | c.g << 8 | c.b);
            }
        }
        return colours.size();
    }
};

TEST_F(HomeRenderTest, ResultScreensInBothOrientations) {
    struct Shot {
        const char* file;
        Vector2 size;
        bool complete;
    };
    for (const Shot& shot : {Shot{"home-complete-landscape.png", {1280, 720}, true},
                             Shot{"home-complete-portrait.png", {720, 1280}, true},
                             Shot{"home-fail-landscape.png", {1280, 720}, false},
                             Shot{"home-fail-portrait.png", {720, 1280}, false}}) {
        engine.System<RenderSystem>().SetBackend(std::make_unique<NullRenderBackend>());
        MainModel::SaveMapLevel(7);
        MainModel::totalHeart = 3;
        MainModel::keyQuantity = 2;
        MainModel::lastMapBoss = 2;
        MainModel::nexMapBoss = 10;
        OpenHome(shot.complete ? Completed(8, 37, 1200) : LevelResult{false, 8, 7, 1200, 0, 0});
        const RasterRenderBackend& raster = Shoot(shot.file, shot.size, 1.2f);
        EXPECT_GT(Colours(raster, shot.size), 60u) << shot.file;
        // The result card sits in the screen and its ribbon shows in its colour.
        GameObject* card = shot.complete ? home->m_objComplete : home->m_objFail;
        const Rect r = ui::RectTransform::Of(*card).screenRect();
        EXPECT_GE(r.x, 0) << shot.file;
        EXPECT_LE(r.x + r.width, shot.size.x) << shot.file;
        EXPECT_LE(r.y + r.height, shot.size.y) << shot.file;
        const Color ribbon = shot.complete ? HudStyle::kGreen : HudStyle::kRed;
        EXPECT_TRUE(Near(raster.PixelAt(static_cast<int>(r.x + 40), static_cast<int>(r.y + 60)),
                         ribbon.ToColor32()))
            << shot.file;
    }
}

// The idle home with the keys' focus ring on play; in every shape of window, a wide one too,
// the large ball clear of the level label and of the result card, and the left column of
// buttons under the avatar.
TEST_F(HomeRenderTest, TheFocusRingOnPlayAndTheBallClearOfTheLabelInEveryWindow) {
    struct Shot {
        const char* file;
        Vector2 size;
    };
    for (const Shot& shot :
         {Shot{"home-focus-landscape.png", {1280, 720}},
          Shot{"home-focus-portrait.png", {720, 1280}}, Shot{"home-focus-wide.png", {1680, 720}}}) {
        SCOPED_TRACE(shot.file);
        engine.System<RenderSystem>().SetBackend(std::make_unique<NullRenderBackend>());
        MainModel::SaveMapLevel(7);
        OpenHome(std::nullopt);
        const RasterRenderBackend& raster = Shoot(shot.file, shot.size, 1);
        const Rect play = ui::RectTransform::Of(*home->m_buttonPlay).screenRect();
        const Color32 ring =
            raster.PixelAt(static_cast<int>(play.x - ui::FocusNavigator::kRingMargin),
                           static_cast<int>(play.y + play.height / 2));
        EXPECT_TRUE(Near(ring, Color::Hex(0xFFD54A).ToColor32())) << "the ring left of play";

        const Rect ball = ui::RectTransform::Of(home->m_ball->gameObject()).screenRect();
        const Rect label =
            ui::RectTransform::Of(home->m_textLevel->transform().parent()->gameObject())
                .screenRect();
        EXPECT_GE(ball.y, label.y + label.height) << "the ball's top under the label's frame";
        EXPECT_GT(ball.height, std::min(shot.size.x, shot.size.y) / 4) << "a large ball";
        const Rect avatar = ScreenRectOf("avatar");
        const Rect store = ScreenRectOf("button-store");
        EXPECT_GE(store.y, avatar.y + avatar.height) << "the store button under the avatar";
        if (shot.size.x > shot.size.y) {
            const Rect card = ui::RectTransform::Of(*home->m_objFail).screenRect();
            EXPECT_LE(ball.y + ball.height, card.y + 1) << "the ball's bottom over a result card";
        }
    }
}

// The skin changer, its caption, arrows and offers, lies on the screen clear of the buttons down
// the sides, with their captions, and of the large ball, in windows of every shape: near-square
// ones too, landscape and portrait.
TEST_F(HomeRenderTest, TheSkinChangerStaysClearOfTheSideButtonsAndTheBallInEveryShape) {
    const Vector2 shapes[] = {{1280, 720}, {1000, 800}, {880, 800}, {1120, 800}, {800, 800},
                              {800, 1000}, {720, 1280}, {390, 844}, {1680, 720}, {2400, 1080}};
    const char* sides[] = {"button-store",       "button-daily-reward", "button-lucky-spin",
                           "button-leaderboard", "button-ads-heart",    "button-ads-coin"};
    for (const Vector2 shape : shapes) {
        SCOPED_TRACE(::testing::Message() << shape.x << "x" << shape.y);
        engine.System<RenderSystem>().SetBackend(std::make_unique<NullRenderBackend>());
        MainModel::SaveMapLevel(7);
        OpenHome(std::nullopt);
        Shoot("home-changer.png", shape, 0.5f);
        for (bool offer : {false, true}) {
            if (offer) {  // a skin of the list in view, its panel over the caption
                home->m_trySkinUi->GetComponent<ChangeSkinUI>()->RightOnclick();
                Frames(2);
            }
            const Rect changer = ShownBounds(*home->m_trySkinUi);
            EXPECT_GE(changer.x, 0);
            EXPECT_LE(changer.x + changer.width, shape.x);
            for (const char* side : sides) {
                Transform* found = home->m_mainPanel->transform().Find(side);
                ASSERT_NE(found, nullptr) << side;
                EXPECT_FALSE(Overlap(changer, ShownBounds(found->gameObject())))
                    << side << (offer ? " (an offer shown)" : "");
            }
            EXPECT_FALSE(
                Overlap(changer, ui::RectTransform::Of(home->m_ball->gameObject()).screenRect()));
        }
    }
}

}  // namespace
}  // namespace bopli::test
