/*
 * Rolls the real ball under a following camera and measures where it appears across the screen.
 * The fixture adds a render backend of the chosen size and a camera with CameraMovement to the
 * ball's world, and the same test runs for three screen shapes. A separate test checks how the
 * base view size depends on the aspect ratio.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera2D.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/gameplay/CameraMovement.h"
#include "tests/support/BallTestWorld.h"

namespace bopli {
namespace {

struct Screen {
    const char* name;
    int width, height;
};

// The real ball rolling at full speed under the level camera, on a screen of either
// orientation.
class CameraFollowTest : public test::BallTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        BallTest::SetUp();
        const Screen& screen = GetParam();
        // The backend with the test's screen size is installed before ScreenAspect is read for the
        // camera below.
        engine.System<RenderSystem>().SetBackend(std::make_unique<NullRenderBackend>(
            Vector2(static_cast<float>(screen.width), static_cast<float>(screen.height))));
        GameObject& object = scene().CreateObject("Main Camera");
        object.transform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Camera2D>();
        camera->SetOrthographicSize(CameraMovement::BaseSizeFor(CameraMovement::ScreenAspect()));
        object.AddComponent<CameraMovement>();
    }

    // Where the ball is across the view, 0 at its left edge and 1 at its right.
    float BallAcrossView() const {
        const Vector2 screen = camera->WorldToScreenPoint(position().xy());
        return screen.x / static_cast<float>(GetParam().width);
    }

    Camera2D* camera = nullptr;
};

TEST_P(CameraFollowTest, ABallAtFullSpeedStaysInTheMiddleWithMoreOfTheWayAheadInView) {
    for (Key direction : {Key::Right, Key::Left}) {
        SCOPED_TRACE(direction == Key::Right ? "right" : "left");
        // The leftward run starts 70 units further right, so that it has floor ahead of it.
        PlaceOnFloor(direction == Key::Right ? 75 : 145);
        ReleaseAll();
        Seconds(2);  // at rest, the camera on it
        EXPECT_NEAR(BallAcrossView(), 0.5f, 0.01f);

        Hold(direction);
        // The limits start at opposite ends, so the first frame sets both. Sampling each frame
        // also catches a brief swing while the ball speeds up.
        float least = 1, most = 0;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            Frames(1);
            least = std::min(least, BallAcrossView());
            most = std::max(most, BallAcrossView());
        }
        // Without full speed the position checks would prove little.
        EXPECT_NEAR(std::abs(velocity().x), controller->m_maxVelocity, 0.5f);
        EXPECT_GE(least, 0.2f);
        EXPECT_LE(most, 0.8f);
        // The way ahead: more of the view lies beyond the ball than behind it.
        const float across = BallAcrossView();
        // Rolling right, the ball must sit left of the middle, below 0.45; rolling left, the
        // mirror image holds, above 0.55.
        EXPECT_TRUE(direction == Key::Right ? across < 0.45f : across > 0.55f) << across;
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, CameraFollowTest,
                         ::testing::Values(Screen{"Landscape", 1280, 720},
                                           Screen{"Portrait", 720, 1280},
                                           Screen{"Wide", 2400, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraBaseSize, APortraitScreenStillShowsTheWayAhead) {
    EXPECT_FLOAT_EQ(CameraMovement::BaseSizeFor(16.0f / 9.0f), CameraMovement::DESIGN_SIZE);
    EXPECT_FLOAT_EQ(CameraMovement::BaseSizeFor(2400.0f / 1080.0f), CameraMovement::DESIGN_SIZE);
    // Half the view's width is its size times the aspect ratio. In portrait the size must
    // therefore grow until size * 9 / 16 equals kMinHalfWidth.
    const float portrait = CameraMovement::BaseSizeFor(9.0f / 16.0f);
    EXPECT_FLOAT_EQ(portrait * 9.0f / 16.0f, CameraMovement::kMinHalfWidth);
}

}  // namespace
}  // namespace bopli
