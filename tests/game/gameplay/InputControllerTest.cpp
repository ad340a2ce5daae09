/*
 * Checks which commands the controller raises in a frame for held keys, touches and pointers over
 * its buttons. The fixture subscribes a recorder to four static events, and Frame() empties the
 * list, runs one frame and returns the names in the order they were raised. A table covers the
 * combinations of held input, and single tests cover leaving a button, stopping through
 * GameController and the state cleared at start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInput.h"
#include "game/core/GameController.h"
#include "game/gameplay/InputController.h"

namespace bopli {
namespace {

using Commands = std::vector<std::string>;

// The HUD's input controller with its four commands recorded, frame by frame.
class InputControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Record(InputController::leftAction, "left");
        Record(InputController::rightAction, "right");
        Record(InputController::jumpAction, "jump");
        Record(InputController::releaseMove, "release");
        engine.RunFrames(1);  // Start
        // The starting frame may already have raised commands with nothing held; they must not
        // count in a test.
        commands.clear();
    }
    // The events are static and outlive the fixture. A recorder left behind would write through a
    // dangling this in the next test.
    void TearDown() override {
        for (auto& [event, token] : tokens)
            event->Remove(token);
    }
    // The event's address is kept beside its token, because a token can only be removed from the
    // event that issued it.
    void Record(Event<>& event, std::string name) {
        tokens.emplace_back(&event, event.Add([this, name] { commands.push_back(name); }));
    }
    Commands Frame() {
        commands.clear();
        engine.RunFrames(1);
        return commands;
    }

    // Must stay above input and controller, whose initialisers already use it; members are
    // initialised in the order of declaration.
    Engine engine;
    ManualInput& input = engine.System<Input>().SetBackend(std::make_unique<ManualInput>());
    InputController& controller =
        engine.activeScene().CreateObject("HUD").AddComponent<InputController>();
    Commands commands;
    std::vector<std::pair<Event<>*, Event<>::Token>> tokens;
};

// The three enter flags stand for pointer events on the buttons and are independent of touch, so a
// case can have a pointer over a button with no finger down.
struct InputCase {
    const char* name;
    std::vector<Key> keys;
    bool touch;
    bool leftEnter, rightEnter, jumpEnter;
    Commands expected;
};

class InputLoopTest : public InputControllerTest,
                      public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputLoopTest, RaisesTheCommandsOfWhatIsHeld) {
    const InputCase& c = GetParam();
    for (Key key : c.keys)
        input.SetKey(key, true);
    // The position does not choose a button: the enter calls below do that, and the same touch
    // without them gives only a release.
    if (c.touch)
        input.SetTouch(1, {10, 10});
    if (c.leftEnter)
        controller.OnLeftPointerEnter();
    if (c.rightEnter)
        controller.OnRightPointerEnter();
    if (c.jumpEnter)
        controller.OnJumpPointerEnter();
    EXPECT_EQ(Frame(), c.expected);
    EXPECT_EQ(Frame(), c.expected);  // held input repeats every frame
}

// Order and repeats are part of the expectation. Left comes before right even when the keys are
// listed the other way round, and a jump alone is followed by two releases, but a jump with right
// held by one. The names must be unique and free of spaces, as they become test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputLoopTest,
    ::testing::Values(
        InputCase{"Nothing", {}, false, false, false, false, {"release"}},
        InputCase{"LeftKey", {Key::Left}, false, false, false, false, {"left"}},
        InputCase{"RightKey", {Key::Right}, false, false, false, false, {"right"}},
        InputCase{
            "BothKeys", {Key::Right, Key::Left}, false, false, false, false, {"left", "right"}},
        InputCase{
            "Space", {Key::Space}, false, false, false, false, {"jump", "release", "release"}},
        InputCase{"Up", {Key::Up}, false, false, false, false, {"jump", "release", "release"}},
        InputCase{"RightAndJump",
                  {Key::Right, Key::Space},
                  false,
                  false,
                  false,
                  false,
                  {"right", "jump", "release"}},
        InputCase{"LeftButton", {}, true, true, false, false, {"left"}},
        InputCase{"JumpButton", {}, true, false, false, true, {"jump", "release", "release"}},
        // Without a touch a pointer over a button holds nothing, yet still holds back the
        // release.
        InputCase{"PointerWithoutTouch", {}, false, false, true, false, {}},
        InputCase{"TouchOffTheButtons", {}, true, false, false, false, {"release"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The touch stays down throughout, so it is the exit alone that turns the command into a release.
TEST_F(InputControllerTest, PointerExitEndsTheHold) {
    input.SetTouch(1, {10, 10});
    controller.OnRightPointerEnter();
    EXPECT_EQ(Frame(), (Commands{"right"}));
    controller.OnRightPointerExit();
    EXPECT_EQ(Frame(), (Commands{"release"}));
}

// While stopped, not even a release is raised. The key is never let go, so the hold is picked up
// again after resuming without a new press.
TEST_F(InputControllerTest, TheHubStopsAndResumesTheInput) {
    input.SetKey(Key::Right, true);
    GameController::StopPlayer();
    EXPECT_EQ(Frame(), Commands{});
    GameController::ResumePlayer();
    EXPECT_EQ(Frame(), (Commands{"right"}));
}

TEST_F(InputControllerTest, StartClearsTheStopAndTheButtonFlags) {
    // Added after the fixture's first frame, so its Start is still to come and runs after the
    // flags below are set.
    InputController& late =
        engine.activeScene().CreateObject("HUD2").AddComponent<InputController>();
    late.Stop();
    late.OnLeftPointerEnter();
    late.OnJumpPointerEnter();
    engine.RunFrames(1);
    EXPECT_FALSE(late.m_stop);
    EXPECT_FALSE(late.m_leftEnter);
    EXPECT_FALSE(late.m_jumpEnter);
}

}  // namespace
}  // namespace bopli
