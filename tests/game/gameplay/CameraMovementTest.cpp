/*
 * Checks how the level camera follows the ball, stops at borders, zooms, shakes and adapts to the
 * screen. The fixture owns an engine with a ball that moves only when a test places it; a test
 * sets up borders and the ball, makes the camera and then runs frames. Heights to follow, the
 * finish, zooms and shakes reach the camera through static calls on GameController, not through
 * the camera itself. Most checks let the movement settle first and then compare with a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/gameplay/CameraMovement.h"
#include "game/gameplay/Layers.h"
#include "tests/support/EngineRun.h"

namespace bopli {
namespace {

using test::kFramesPerSecond;
// The camera's z, which following the ball must leave unchanged.
constexpr float kDepth = -10;
// At the 16:9 of a render layer without a screen, this size shows 3 units either side.
constexpr float kHalfWidth3 = 3.0f * 9.0f / 16.0f;

// A level camera (size 4 unless told) at the origin, a ball tagged "Player" and, if asked,
// borders on the Border layer.
class CameraMovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.System<PhysicsWorld>();
        GameObject& ball = scene().CreateObject("ball");
        ball.SetTag(GameConstant::TAG_PLAYER);
        // A kinematic body is not pulled by gravity, so the ball stays exactly where a test puts
        // it.
        ball.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        m_ball = &ball;
    }

    // The size is half the height of the view in world units. The background is a child of the
    // camera and so moves with it.
    CameraMovement& MakeCamera(Vector2 at = {}, float size = 4) {
        GameObject& object = scene().CreateObject("Main Camera");
        object.transform().SetPosition({at.x, at.y, kDepth});
        camera = &object.AddComponent<Camera2D>();
        camera->SetOrthographicSize(size);
        background = &scene().CreateObject("Background", &object);
        scene().BeginBuild();  // the fields are set before it wakes
        movement = &object.AddComponent<CameraMovement>();
        movement->m_borderLayerMask = LayerMask::Of(Layers::Border);
        movement->m_background = background;
        scene().EndBuild();
        return *movement;
    }

    // Takes the centre and the full size, so a border at x -2.5 with width 1 has its faces at -3
    // and -2.
    void Border(Vector2 center, Vector2 size) {
        GameObject& border = scene().CreateObject("border");
        border.SetLayer(Layers::Border);
        border.transform().SetPosition(center);
        border.AddComponent<BoxCollider2D>().SetSize(size);
    }

    void PutBall(Vector2 at) { m_ball->transform().SetPosition(at); }
    GameObject& ball() { return *m_ball; }
    // The conversion drops a fraction of a frame, so tests that wait for an end run slightly
    // longer than the duration.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds * kFramesPerSecond)); }
    Vector3 CameraAt() const { return camera->transform().position(); }
    float BackgroundScale() const { return background->transform().localScale().x; }
    // The scale grows in proportion to the view size so that the background keeps covering it: at
    // size 6 it is 1.5 times what it is at size 4.
    static float BackgroundScaleFor(float size) {
        return size * 1.3f / CameraMovement::DESIGN_SIZE;
    }

    Scene& scene() { return engine.activeScene(); }

    Engine engine;
    // These three are null until MakeCamera is called; the scene owns the objects.
    Camera2D* camera = nullptr;
    CameraMovement* movement = nullptr;
    GameObject* background = nullptr;

private:
    GameObject* m_ball = nullptr;
};

// The steps build on each other, because each rise is measured from the height followed so far.
// From 10, a jump to 13 rises 3 and is ignored until the ball lands there. From 13, 16.5 is 3.5 up
// and still ignored, while 17 is exactly 4 up and is followed in mid-air. A fall needs neither a
// landing nor a minimum distance.
TEST_F(CameraMovementTest, FollowsTheBallUpOnlyOnceItStandsOrRoseFourAndDownAtOnce) {
    struct Step {
        const char* what;
        float ballY;
        bool standing;  // the ball controller reports the height
        float cameraY;  // where the camera settles
    };
    const Step steps[] = {
        {"standing at 10", 10, true, 11},         {"jumping to 13", 13, false, 11},
        {"landing at 13", 13, true, 14},          {"hopping to 16.5", 16.5f, false, 14},
        {"rising to 17, 4 above", 17, false, 18}, {"falling to 5", 5, false, 6},
    };
    MakeCamera();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        PutBall({2, step.ballY});
        if (step.standing)
            GameController::UpdateTargetYCamera(step.ballY);
        engine.RunFrames(1);
        // The target is the height of the ball; the camera settles 1 above it. The target changes
        // within a frame, while the camera takes time to get there.
        EXPECT_EQ(movement->targetY(), step.cameraY - 1);  // decided at once
        Run(3);
        EXPECT_NEAR(CameraAt().y, step.cameraY, 1e-3f);
        EXPECT_NEAR(CameraAt().x, 2, 1e-3f);
        EXPECT_EQ(CameraAt().z, kDepth);
    }

    // After the finish the camera goes to the given point and no longer to the ball, which is
    // moved far away to show it.
    GameController::Finish({30, 2, 0});
    PutBall({-40, 5});
    Run(3);
    EXPECT_NEAR(CameraAt().x, 30, 1e-3f);
    EXPECT_NEAR(CameraAt().y, 3, 1e-3f);  // the finish point's height, looked at from 1 above
}

TEST_F(CameraMovementTest, StartsAtTheBallOnceThereIsOne) {
    // Without the tag the camera has no ball to find.
    ball().SetTag("Untagged");
    PutBall({10, 3});
    MakeCamera({-50, -50});
    Run(1);
    EXPECT_EQ(CameraAt(), Vector3(-50, -50, kDepth));  // nothing to follow: it stays

    ball().SetTag(GameConstant::TAG_PLAYER);
    // One frame is enough: the camera jumps to the ball here instead of gliding 60 units across
    // the level.
    engine.RunFrames(1);
    EXPECT_EQ(CameraAt(), Vector3(10, 4, kDepth));
    EXPECT_EQ(movement->targetY(), 3);
}

// The view reaches 3 to each side and 27/16 = 1.6875 up and down. With border faces at x -2 and y
// -1 the camera can go no lower than x 1 and y 0.6875. It starts at x 0, y 0.5, so the view
// already overlaps both borders.
TEST_F(CameraMovementTest, TheViewStopsAtTheFirstBorderOnEachSide) {
    Border({-2.5f, 0}, {1, 100});  // its right face 2 left of where the camera starts
    Border({0, -1.5f}, {100, 1});  // its top face at -1
    PutBall({0, -0.5f});
    MakeCamera({0, 0}, kHalfWidth3);
    engine.RunFrames(1);  // starts at the ball, inside the borders

    // The ball goes further past the left border. The camera must still move right, out of the
    // border, and the lowest values seen on the way prove that it did not first follow the ball.
    PutBall({-10, -0.5f});
    float leftmost = 1e9f, lowest = 1e9f;
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
        engine.RunFrames(1);
        leftmost = std::min(leftmost, CameraAt().x);
        lowest = std::min(lowest, CameraAt().y);
    }
    EXPECT_NEAR(CameraAt().x, -2 + 3, 1e-3f);
    EXPECT_NEAR(CameraAt().y, -1 + kHalfWidth3, 1e-3f);
    EXPECT_GE(leftmost, 0);  // it only ever moved away from the borders
    EXPECT_GE(lowest, 0.5f);

    PutBall({20, -0.5f});  // nothing on the right: unlimited
    Run(4);
    EXPECT_NEAR(CameraAt().x, 20, 1e-3f);
}

TEST_F(CameraMovementTest, AtTheFinishTheHomeStaysNearTheMiddleThoughABorderIsBesideIt) {
    Border({10.5f, 0}, {1, 100});  // its left face at 10, the home just before it
    PutBall({0, 0});
    MakeCamera({0, 0}, kHalfWidth3);
    PutBall({9, 0});
    Run(3);
    EXPECT_NEAR(CameraAt().x, 10 - 3, 1e-3f) << "following, the view stops at the border";

    GameController::Finish({9.5f, 0, 0});
    Run(3);
    EXPECT_NEAR(CameraAt().x, 9.5f - CameraMovement::kFinishOffCentre * 3, 1e-3f);

    // This point is only 0.5 from the camera's place at 7, so the border limit applies again.
    GameController::Finish({7.5f, 0, 0});  // near enough the middle where the border holds it
    Run(3);
    EXPECT_NEAR(CameraAt().x, 7, 1e-3f) << "held by the border as before";
}

TEST_F(CameraMovementTest, ZoomingScalesTheViewAndTheBackgroundAndReturns) {
    MakeCamera();
    EXPECT_EQ(movement->baseSize(), 4);
    EXPECT_FLOAT_EQ(BackgroundScale(), BackgroundScaleFor(4));

    // The first argument is a factor on the base size and the second the seconds it takes: 4 * 1.5
    // = 6.
    GameController::ZoomCamera(1.5f, 1);
    Run(0.5f);
    const float midway = camera->orthographicSize();
    EXPECT_GT(midway, 4);
    EXPECT_LT(midway, 6);
    EXPECT_FLOAT_EQ(BackgroundScale(), BackgroundScaleFor(midway));
    Run(0.55f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6);
    EXPECT_FLOAT_EQ(BackgroundScale(), BackgroundScaleFor(6));
    EXPECT_EQ(background->transform().localScale().z, 1);

    // A factor of 1 leads back to the base size of 4. It is not applied to the current 6.
    GameController::ZoomCamera(1, 1);  // leaving the zone
    Run(1.05f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4);
    EXPECT_FLOAT_EQ(BackgroundScale(), BackgroundScaleFor(4));
}

TEST_F(CameraMovementTest, ASecondZoomKillsTheFirstAndStartsWhereItWas) {
    MakeCamera();
    GameController::ZoomCamera(2, 2);
    Run(0.5f);
    const float reached = camera->orthographicSize();
    ASSERT_GT(reached, 4);
    ASSERT_LT(reached, 8);

    // The first zoom would still run for 1.5 s towards 8. The loop below lasts 2 s, so a first
    // zoom that was still alive would show as growth beyond the size reached.
    GameController::ZoomCamera(1, 0.5f);  // ends long before the first would
    float largest = 0;
    float first = 0;
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
        engine.RunFrames(1);
        if (frame == 0)
            first = camera->orthographicSize();
        largest = std::max(largest, camera->orthographicSize());
    }
    EXPECT_NEAR(first, reached, 0.2f);  // no jump
    EXPECT_LE(largest, reached + 1e-4f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4);
}

// The level's size is scaled by the ratio of the two base sizes, so its own choice of 4 is kept
// relative to the screen shape.
TEST_F(CameraMovementTest, ATurnedScreenRefitsTheViewAndAZoomKeepsItsRatio) {
    auto& render = engine.System<RenderSystem>();
    MakeCamera();
    const float landscape = CameraMovement::BaseSizeFor(16.0f / 9.0f);
    const float portrait = CameraMovement::BaseSizeFor(9.0f / 16.0f);
    ASSERT_GT(portrait, landscape);  // a narrow screen sees more height, so as much width

    render.SetScreenSizeWithoutBackend({720, 1280});
    Run(0.1f);
    EXPECT_FLOAT_EQ(movement->baseSize(), 4 * portrait / landscape);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), movement->baseSize());
    EXPECT_FLOAT_EQ(BackgroundScale(), BackgroundScaleFor(movement->baseSize()));

    // The zoom is left in place while the screen turns back. 1920 by 1080 is 16:9 again, so the
    // base returns to 4 and the view to 4 * 1.5 = 6.
    GameController::ZoomCamera(1.5f, 1);
    Run(1.05f);
    render.SetScreenSizeWithoutBackend({1920, 1080});
    Run(0.1f);
    EXPECT_FLOAT_EQ(movement->baseSize(), 4);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6);
}

// New shakes start 3 frames apart, while the camera may still be tilted. A shake that took the
// current tilt as its rest position would leave the camera askew, so the end is compared with
// exactly 0.
TEST_F(CameraMovementTest, ShakesComeBackToRestEvenWhenTheyOverlap) {
    MakeCamera();
    GameController::ShakeCamera();
    engine.RunFrames(3);
    EXPECT_NE(camera->transform().rotation(), 0);
    EXPECT_LE(std::abs(camera->transform().rotation()), 1.0f + 1e-4f);
    GameController::ShakeCamera();
    engine.RunFrames(3);
    GameController::ShakeCamera();
    Run(0.5f);
    EXPECT_EQ(camera->transform().rotation(), 0);
}

}  // namespace
}  // namespace bopli
