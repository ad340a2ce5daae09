// A gamepad plugged in through SDL's virtual joysticks: its events travel SDL's own event
// queue and the SDL input backend into the game, as a real pad's would.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/SdlInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "tests/support/BallTestWorld.h"

namespace bopli {
namespace {

// The fixture swaps the engine's input backend for an SdlInput fed by hand. Press and Stick change
// the virtual device alone; the game sees nothing until Frames pumps SDL and runs a frame, so each
// change needs a Frames call after it.
class GamepadTest : public test::BallTest {
protected:
    void SetUp() override {
        BallTest::SetUp();
        // The engine takes ownership of the backend. sdl is a borrowed pointer, kept so that
        // Frames can push events into it.
        sdl = &engine.System<Input>().SetBackend(std::make_unique<SdlInput>());
        // The axis and button counts are SDL's own maxima, so an SDL_CONTROLLER_ value can serve
        // directly as the raw index on the virtual device. A negative result means the attach
        // failed.
        const int device =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_TRUE(joystick) << SDL_GetError();
        Frames(1);  // the pad is plugged in
        ASSERT_EQ(sdl->gamepads().count(), 1);
    }
    void TearDown() override {
        // SDL's device list belongs to the whole process, so a pad left attached would be counted
        // by the next test, whose SetUp expects exactly one. Unplug returns early when the test
        // has already pulled the pad.
        Unplug();
        BallTest::TearDown();
    }

    void Unplug() {
        if (!joystick)
            return;
        // The instance id has to be read before the close, which ends the use of the pointer.
        // Detaching takes a device index instead, and indices shift as devices come and go, so the
        // loop looks the index up again by id.
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
        }
    }

    // One frame, after SDL's queue has been drained into the input backend.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            SDL_Event event;
            // Polling also makes SDL sample the virtual pad and queue what changed. Draining the
            // queue before the frame lets that same frame act on a Press or Stick made just before
            // it.
            while (SDL_PollEvent(&event))
                sdl->Push(event);
            engine.RunFrames(1);
        }
    }
    // This sets the device's state and queues no event itself. A press and release with no Frames
    // between them would cancel out unseen.
    void Press(SDL_GameControllerButton button, bool down = true) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }
    // The button is down for one frame and up for the next, so the game sees both edges.
    void Tap(SDL_GameControllerButton button) {
        Press(button);
        Frames(1);
        Press(button, false);
        Frames(1);
    }
    // x runs from -1 to 1 and is scaled to SDL's signed 16-bit range: 0.3 becomes 9830 and 1
    // becomes 32767.
    void Stick(float x) {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX,
                                   static_cast<Sint16>(x * SDL_JOYSTICK_AXIS_MAX));
    }

    SdlInput* sdl = nullptr;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(GamepadTest, TheStickAndTheDpadRollTheBallAndSouthJumps) {
    PlaceOnFloor(75);
    Stick(0.3f);  // inside the dead zone
    Frames(30);
    EXPECT_NEAR(velocity().x, 0, 0.1f);
    Stick(1);
    Frames(30);
    EXPECT_GT(velocity().x, 10);
    // The stick is centred first, so the reversal from above 10 to below -10 is the d-pad's work
    // alone.
    Stick(0);
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    Frames(60);
    EXPECT_LT(velocity().x, -10);
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);

    // With no input held, the ball gets 60 frames to settle before its height is taken as the base
    // for the jump.
    Frames(60);
    const float ground = position().y;
    Press(SDL_CONTROLLER_BUTTON_A);
    Frames(10);
    EXPECT_GT(position().y, ground + 0.5f);
    Press(SDL_CONTROLLER_BUTTON_A, false);
}

TEST_F(GamepadTest, APanelsButtonsAreChosenAndPressedWithTheDpadAndSouth) {
    GameObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    GameObject& panel = scene().CreateObject("panel", &canvas);
    int pressed[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject& object = scene().CreateObject("button", &panel);
        // The buttons sit at x = -100 for i = 0 and x = 100 for i = 1, so a position tells which
        // one has the focus.
        ui::RectTransform::Of(object).anchoredPosition = {i * 200.0f - 100, 0};
        object.AddComponent<ui::Button>().onClick.Add([&pressed, i] { ++pressed[i]; });
    }
    int backs = 0;
    auto& navigator = panel.AddComponent<ui::FocusNavigator>();
    navigator.onBack = [&backs] { ++backs; };
    panel.SetActive(false);
    panel.SetActive(true);  // shown: the focus starts on the left
    Frames(1);
    ASSERT_TRUE(navigator.focused());
    EXPECT_EQ(ui::RectTransform::Of(navigator.focused()->gameObject()).anchoredPosition.x, -100);

    Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(pressed[0], 0);
    EXPECT_EQ(pressed[1], 1);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // nothing further right: it stays
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(pressed[1], 2);
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(backs, 1);

    // The keyboard works the same panel.
    SDL_Event key{};
    // The focus is still on the right button. Left moves it back and Return presses, taking
    // pressed[0] from 0 to 1. Each event gets its own frame, so a key's down and up are not
    // handled together.
    for (auto [code, down] : {std::pair{SDLK_LEFT, true},
                              {SDLK_LEFT, false},
                              {SDLK_RETURN, true},
                              {SDLK_RETURN, false}}) {
        key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        key.key.keysym.sym = code;
        SDL_PushEvent(&key);
        Frames(1);
    }
    EXPECT_EQ(pressed[0], 1);
}

TEST_F(GamepadTest, APadPulledOutLetsGoOfItsButtons) {
    Press(SDL_CONTROLLER_BUTTON_A);
    Frames(1);
    EXPECT_TRUE(engine.System<Input>().GetButton(PadButton::South));
    // The button is still held here and no release is sent by the test, so letting go has to
    // follow from the pad's removal.
    Unplug();
    Frames(1);
    EXPECT_EQ(sdl->gamepads().count(), 0);
    EXPECT_FALSE(engine.System<Input>().GetButton(PadButton::South));
}

}  // namespace
}  // namespace bopli
