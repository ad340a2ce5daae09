// One frame of the level HUD drawn through the software backend, checked at known pixels.
#include <gtest/gtest.h>

#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "game/core/GameController.h"
#include "game/ui/HudStyle.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/gameplay/HudTestSupport.h"

namespace bopli {
namespace {

using test::Near;

// A 1280x720 screen, one pixel per canvas unit; the camera shows 72 pixels per world unit and
// nothing but its background, as the level holds no drawn objects.
class HudRenderTest : public test::HudTest {
protected:
    // The backend comes last, so that the frames run to get there draw nothing.
    void Draw() {
        auto& render = engine.System<RenderSystem>();
        raster = &render.SetBackend(std::make_unique<RasterRenderBackend>(1280, 720));
        render.Render();
    }
    Color32 At(Vector2 p) const {
        return raster->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    Vector2 Ball() const {
        return Camera2D::main()->WorldToScreenPoint(hud->player()->transform().position().xy());
    }
    static Color32 Over(Color top, Color below) {
        return Color::Mix(below, top.WithAlpha(1), top.a).WithAlpha(1).ToColor32();
    }

    RasterRenderBackend* raster = nullptr;
    const Color32 background = Camera2D{}.backgroundColor().ToColor32();
    const Color32 iris = HudStyle::kIris.ToColor32();
};

TEST_F(HudRenderTest, TheOpeningIrisShowsTheLevelAroundTheBallOnlyAndHidesTheHud) {
    LoadLevel();
    GameController::levelLoadedEvent.Raise();
    Seconds(1.1f);  // held open at 256 units across
    Draw();
    const Vector2 ball = Ball();
    ASSERT_NEAR(ball.x, 712, 0.5f);
    ASSERT_NEAR(ball.y, 324, 0.5f);
    for (Vector2 inside : {ball, ball + Vector2{120, 0}, ball + Vector2{0, -120}})
        EXPECT_TRUE(Near(At(inside), background))
            << inside.x << "," << inside.y << " is " << At(inside);
    for (Vector2 outside : {ball + Vector2{136, 0}, ball + Vector2{-100, 100}, Vector2{60, 60},
                            Vector2{1200, 680}, Vector2{640, 30}})
        EXPECT_TRUE(Near(At(outside), iris))
            << outside.x << "," << outside.y << " is " << At(outside);
}

TEST_F(HudRenderTest, TheHealthBarIsFilledToItsShareOnceTheOpeningIsOver) {
    LoadLevel();
    GameController::levelLoadedEvent.Raise();
    Seconds(2.2f);
    ASSERT_TRUE(hud->ready());
    GameController::UpdateHealth(-40);
    Draw();
    const Rect bar = hud->m_healthProgress->rectTransform().screenRect();
    const float y = bar.y + bar.height / 2;
    const Color32 back = Over(HudStyle::kBarBack, Color::Hex(0x314D79));
    for (float share : {0.05f, 0.3f, 0.55f})
        EXPECT_TRUE(Near(At({bar.x + share * bar.width, y}), HudStyle::kHealthFill.ToColor32()))
            << share << " is " << At({bar.x + share * bar.width, y});
    for (float share : {0.65f, 0.8f})
        EXPECT_TRUE(Near(At({bar.x + share * bar.width, y}), back))
            << share << " is " << At({bar.x + share * bar.width, y});
    // The iris is gone: the level shows beside the ball.
    EXPECT_TRUE(Near(At(Ball() + Vector2{200, 0}), background));
}

}  // namespace
}  // namespace bopli
