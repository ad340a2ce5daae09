/*
 * Feeds keys, text, mouse and touches through a manual backend and checks what Input reports in
 * each frame. Changes made on the backend show up once RunFrames has sampled them, so each group
 * of expectations follows a frame. Held keys and touches last until the backend changes them,
 * while key-down, typed text and ended touches last a single frame. One test skips the engine and
 * drives InputState directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInput.h"

namespace bopli {
namespace {

class InputTest : public ::testing::Test {
protected:
    Engine engine;
    Input& input = engine.System<Input>();
    // Members initialise in declaration order, and this needs input, which needs engine. The Input
    // system owns the backend; the reference is good only while that backend stays installed.
    ManualInput& manual = input.SetBackend(std::make_unique<ManualInput>());
};

TEST_F(InputTest, KeyDownIsTrueOnlyInTheFramePressed) {
    manual.SetKey(Key::Space, true);
    engine.RunFrames(1);
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Left));

    engine.RunFrames(1);
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.GetKeyDown(Key::Space));

    manual.SetKey(Key::Space, false);
    engine.RunFrames(1);
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.GetKeyDown(Key::Space));

    // The release was seen in a frame of its own, so this press counts as a new key-down.
    manual.SetKey(Key::Space, true);
    engine.RunFrames(1);
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
}

TEST(InputStateTest, PressAndReleaseBetweenFramesStillCountsAsPressed) {
    InputState state;
    state.BeginSample();
    // Both changes fall into one sample: held keeps the last state, while pressed remembers that
    // the key went down, so a quick tap is not lost.
    state.SetKey(Key::Enter, true);
    state.SetKey(Key::Enter, false);
    EXPECT_TRUE(state.pressed(Key::Enter));
    EXPECT_FALSE(state.held(Key::Enter));
    state.BeginSample();
    EXPECT_FALSE(state.pressed(Key::Enter));
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    manual.TypeText("ab");
    // Text from several calls joins in order, and the backspace arrives as a character instead of
    // removing the "b".
    manual.TypeText("\b");
    engine.RunFrames(1);
    EXPECT_EQ(input.inputString(), "ab\b");
    engine.RunFrames(1);
    EXPECT_EQ(input.inputString(), "");
}

TEST_F(InputTest, MouseIsOneTouchWhileTheButtonIsHeld) {
    manual.SetMouse({10, 20}, false);
    engine.RunFrames(1);
    EXPECT_EQ(input.touchCount(), 0);
    // The pointer follows the mouse even with the button up, when there is no touch.
    EXPECT_EQ(input.pointerPosition(), Vector2(10, 20));

    manual.SetMouse({10, 20}, true);
    engine.RunFrames(1);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].id, kMouseTouchId);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);

    engine.RunFrames(1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);

    manual.SetMouse({30, 20}, true);
    engine.RunFrames(1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches()[0].position, Vector2(30, 20));
    EXPECT_EQ(input.pointerPosition(), Vector2(30, 20));

    manual.SetMouse({30, 20}, false);
    engine.RunFrames(1);
    ASSERT_EQ(input.touchCount(), 1);  // reported once as ended
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    engine.RunFrames(1);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, FingersAreTrackedByIdBesideTheMouse) {
    manual.SetTouch(3, {1, 1});
    manual.SetTouch(4, {2, 2});
    manual.SetMouse({5, 5}, true);
    engine.RunFrames(1);
    EXPECT_EQ(input.touchCount(), 3);

    manual.RemoveTouch(3);
    manual.SetTouch(4, {2, 9});
    engine.RunFrames(1);
    // Finger 3 is gone but is reported once more as ended, so the count stays at 3 for this frame.
    ASSERT_EQ(input.touchCount(), 3);
    for (const Touch& t : input.touches()) {
        const TouchPhase expected = t.id == 3   ? TouchPhase::Ended
                                    : t.id == 4 ? TouchPhase::Moved
                                                : TouchPhase::Stationary;
        EXPECT_EQ(t.phase, expected) << t.id;
    }
    // The mouse is still held at (5, 5), yet the pointer follows finger 4: a finger takes
    // precedence.
    EXPECT_EQ(input.pointerPosition(), Vector2(2, 9));
    engine.RunFrames(1);
    EXPECT_EQ(input.touchCount(), 2);
}

}  // namespace
}  // namespace bopli
