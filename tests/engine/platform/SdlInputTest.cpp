/*
 * Feeds hand-made SDL events to the SDL input backend and checks what Input reports after the next
 * frame. Frame pushes its events and then runs one engine frame, so events in one call count as
 * having happened between two frames, and an empty call just lets a frame pass. Keys and touches
 * stay held from one call to the next. Mouse positions arrive in window points and finger
 * positions as fractions of the view, and both come out in output pixels.
 */
#include <SDL_events.h>
#include <SDL_touch.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlInput.h"

namespace bopli {
namespace {

SDL_Event KeyEvent(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    // A held key makes the system send further key downs, and this flag sets them apart from a
    // real press.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The device in which is 0 for an ordinary mouse. SDL_TOUCH_MOUSEID marks mouse events that SDL
// made up from a touch.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Positions run from 0 to 1 over the view. A touch device of SDL_MOUSE_TOUCHID marks a finger that
// SDL made up from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A 640x360 point window drawn at 1280x720 pixels.
class SdlInputTest : public ::testing::Test {
protected:
    // Two pixels per point, so a mouse at (100, 50) must be reported at (200, 100).
    void SetUp() override { sdl.SetViewSize({640, 360}, {1280, 720}); }
    void Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events)
            sdl.Push(e);
        engine.RunFrames(1);
    }

    Engine engine;
    Input& input = engine.System<Input>();
    // The members depend on each other in this order: the engine holds the input system, which
    // takes ownership of the backend that sdl refers to.
    SdlInput& sdl = input.SetBackend(std::make_unique<SdlInput>());
};

TEST_F(SdlInputTest, KeysFollowDownAndUpIgnoringRepeats) {
    Frame({KeyEvent(SDLK_RIGHT, true), KeyEvent(SDLK_SPACE, true), KeyEvent(SDLK_SPACE, false)});
    EXPECT_TRUE(input.GetKey(Key::Right));
    EXPECT_TRUE(input.GetKeyDown(Key::Right));
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKeyDown(Key::Space));  // pressed and released between frames
    // The repeat keeps Right held without a second GetKeyDown. Q has no Key of its own and is
    // passed over.
    Frame({KeyEvent(SDLK_RIGHT, true, /*repeat=*/true), KeyEvent(SDLK_q, true)});
    EXPECT_TRUE(input.GetKey(Key::Right));
    EXPECT_FALSE(input.GetKeyDown(Key::Right));
    Frame({KeyEvent(SDLK_RIGHT, false)});
    EXPECT_FALSE(input.GetKey(Key::Right));
}

SDL_Event TextEvent(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a fixed buffer, so longer text is cut to fit and still ends in a zero.
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    return e;
}

TEST_F(SdlInputTest, TextInputIsTypedWithRepeatingBackspaceAndOneReturn) {
    Frame({TextEvent("h\xC3\xA9"), KeyEvent(SDLK_BACKSPACE, true),
           KeyEvent(SDLK_BACKSPACE, true, /*repeat=*/true), TextEvent("y"),
           KeyEvent(SDLK_RETURN, true), KeyEvent(SDLK_RETURN, true, /*repeat=*/true)});
    // The é is two bytes of UTF-8. Backspace adds one \b for the press and one for the repeat,
    // while the repeated Return adds no second line break. Applying the \b is left to whoever
    // reads the string.
    EXPECT_EQ(input.inputString(), "h\xC3\xA9\b\by\n");
    EXPECT_TRUE(input.GetKeyDown(Key::Enter));
    Frame({});
    // Typed text lasts for one frame, so a reader that skips a frame misses it.
    EXPECT_EQ(input.inputString(), "");
}

TEST_F(SdlInputTest, TranslatesTheGameKeys) {
    const std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},
        {SDLK_SPACE, Key::Space},  {SDLK_ESCAPE, Key::Escape},
        {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_F11, Key::F11},      {SDLK_a, Key::A},
        {SDLK_d, Key::D},          {SDLK_w, Key::W},
        {SDLK_s, Key::S},          {SDLK_p, Key::P},
        {SDLK_r, Key::R}};
    for (auto [code, key] : keys)
        EXPECT_EQ(SdlInput::KeyFor(code), key) << code;
    EXPECT_EQ(SdlInput::KeyFor(SDLK_q), std::nullopt);
}

TEST_F(SdlInputTest, TheHeldMouseIsOneTouchInOutputPixels) {
    // Moving without a button held moves the pointer but starts no touch.
    Frame({MouseMotion(100, 50)});
    EXPECT_EQ(input.pointerPosition(), Vector2(200, 100));
    EXPECT_EQ(input.touchCount(), 0);
    // The right button makes no touch. The left one starts it at its own position, (120, 60)
    // doubled.
    Frame({MouseButton(true, 110, 60, SDL_BUTTON_RIGHT), MouseButton(true, 120, 60)});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].id, kMouseTouchId);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].position, Vector2(240, 120));
    Frame({MouseMotion(130, 70)});
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches()[0].position, Vector2(260, 140));
    Frame({MouseButton(false, 130, 70)});
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    // An ended touch is reported for one frame, then leaves the list.
    Frame({});
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, FingersSpreadOverTheOutputWithSmallFreeIds) {
    Frame({Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 91, 1, 1)});
    ASSERT_EQ(input.touchCount(), 2);
    // SDL's finger ids can be any number, so 77 and 91 are turned into the lowest free ids. A
    // quarter of 1280 and half of 720 give (320, 360).
    EXPECT_EQ(input.touches()[0].id, 0);
    EXPECT_EQ(input.touches()[0].position, Vector2(320, 360));
    EXPECT_EQ(input.touches()[1].id, 1);
    EXPECT_EQ(input.touches()[1].position, Vector2(1280, 720));
    Frame({Finger(SDL_FINGERUP, 77, 0.25f, 0.5f), Finger(SDL_FINGERMOTION, 91, 0.5f, 0.5f)});
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Moved);
    Frame({Finger(SDL_FINGERDOWN, 12, 0, 0)});
    ASSERT_EQ(input.touchCount(), 2);
    // Finger 91 keeps id 1 and has moved up to index 0, so an index in the list is not a touch's
    // id.
    EXPECT_EQ(input.touches()[1].id, 0);  // the freed id is used again
}

TEST_F(SdlInputTest, EventsSynthesizedBetweenMouseAndTouchCountOnce) {
    Frame({Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
           MouseButton(true, 320, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    // SDL can report one press both as a finger and as a mouse button. Counting both would make
    // two touches of a single tap.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].id, 0);
    // The other way round: the press at (10, 10) is a real mouse, and the finger after it is its
    // copy and must be ignored.
    Frame({Finger(SDL_FINGERUP, 5, 0.5f, 0.5f),
           MouseButton(false, 320, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
           MouseButton(true, 10, 10), Finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)});
    // Finger 5 is still listed as ended in the frame before. This one lets it drop out, so the
    // mouse alone remains.
    Frame({});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].id, kMouseTouchId);
}

TEST_F(SdlInputTest, ReleaseAllLetsGoOfEverything) {
    Frame({KeyEvent(SDLK_LEFT, true), MouseButton(true, 10, 10),
           Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    ASSERT_EQ(input.touchCount(), 2);
    // Called between frames, it shows in the next one, where the touches end in the normal way and
    // are not just dropped.
    sdl.ReleaseAll();
    Frame({});
    EXPECT_FALSE(input.GetKey(Key::Left));
    for (const Touch& t : input.touches())
        EXPECT_EQ(t.phase, TouchPhase::Ended);
    Frame({KeyEvent(SDLK_LEFT, false)});  // the late key up changes nothing
    EXPECT_FALSE(input.GetKey(Key::Left));
    EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
}  // namespace bopli
