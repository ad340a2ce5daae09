/*
 * Checks text scripts that stand in for a player: first how they parse into key steps, pointer
 * steps and waits, or into an error with its source line, then how they play back through an
 * engine. The replay fixtures parse a script, attach callbacks that read fixture members, and move
 * the result into the engine's Input as its backend. A test then alternates between running frames
 * and changing those members, and reads keys and touches after each run. Times count from the
 * first sampled frame, and again from the frame in which a wait ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace bopli {
namespace {

// Sets one bit per key at its KeyIndex, so order and repeats make no difference and an empty list
// equals KeySet{}.
KeySet Keys(std::initializer_list<Key> keys) {
    KeySet set;
    for (Key k : keys)
        set.set(KeyIndex(k));
    return set;
}

TEST(ScriptedInputParse, ReadsStepsSkippingCommentsAndBlankLines) {
    ScriptParseResult result = ScriptedInput::Parse(
        "# roll right, jump the gap\n"
        "0.0 right\n"
        "\n"
        "  1.2\tright jump   # over the gap\r\n"
        "1.5 left\n"
        "4 none\n"
        "5 up down\n"
        "6 enter escape");
    ASSERT_TRUE(result) << result.error;
    const auto& steps = result.input->steps();
    // Eight source lines leave six steps, since the comment and the blank line add none. The last
    // line has no newline and still counts.
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_FLOAT_EQ(steps[1].time, 1.2f);
    EXPECT_EQ(steps[0].held, Keys({Key::Right}));
    // The control word "jump" stands for Key::Space; the tab, the trailing comment and the
    // carriage return leave no trace in the step.
    EXPECT_EQ(steps[1].held, Keys({Key::Right, Key::Space}));
    EXPECT_EQ(steps[2].held, Keys({Key::Left}));
    // "none" makes a step of its own with no keys, which is how a script lets go of everything.
    EXPECT_EQ(steps[3].held, KeySet{});
    EXPECT_EQ(steps[4].held, Keys({Key::Up, Key::Down}));
    EXPECT_EQ(steps[5].held, Keys({Key::Enter, Key::Escape}));
}

TEST(ScriptedInputParse, ReportsSourceLineAndReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"0 right\n1 jupm\n", "level.script:2: unknown control 'jupm'"},
        {"# intro\n\nabc right\n", "level.script:3: bad time 'abc'"},
        {"-1 right\n", "level.script:1: bad time '-1'"},
        {"1.5x right\n", "level.script:1: bad time '1.5x'"},
        {"nan right\n", "level.script:1: bad time 'nan'"},
        {"0 right\n2 jump\n1 none\n",
         "level.script:3: time 1 does not come after the previous time 2"},
        {"0 right\n0 jump\n", "level.script:2: time 0 does not come after"},
        {"0 none jump\n", "level.script:1: 'none' cannot be combined"},
        {"0.5\n", "level.script:1: missing controls"},
        {"0 RIGHT\n", "level.script:1: unknown control 'RIGHT'"},
        {"0 tap\n", "level.script:1: 'tap' takes one on-screen object name"},
        {"0 tap a b\n", "level.script:1: 'tap' takes one on-screen object name"},
        {"0 hold a\n1 release b\n", "level.script:2: release of 'b', which is not held"},
        {"0 hold a\n1 hold a\n", "level.script:2: 'a' is held already"},
        {"wait\n", "level.script:1: 'wait' takes one on-screen object name"},
        {"wait a\n1 tap a\n0.5 right\n", "level.script:3: time 0.5 does not come after"},
        {"when x > 3\n", "level.script:1: 'when' takes a place: x or y, >= or <=, and a number"},
        {"when z >= 3\n", "level.script:1: 'when' takes a place"},
        {"when x >=\n", "level.script:1: 'when' takes a place"},
        {"when x >= 3 right\n", "level.script:1: 'when' takes a place"},
        {"when y <= 2.5m\n", "level.script:1: bad place '2.5m' (expected a number)"},
        {"when x >= nan\n", "level.script:1: bad place 'nan'"},
        {"when x >= 2\n1 right\n0.5 jump\n", "level.script:3: time 0.5 does not come after"},
    };
    for (const Case& c : cases) {
        ScriptParseResult result = ScriptedInput::Parse(c.text, "level.script");
        EXPECT_FALSE(result) << c.text;
        // rfind from position 0 can match only at the start, so this is a prefix test. It lets a
        // case leave off the end of a long message.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << c.text << " -> " << result.error;
    }
}

TEST(ScriptedInputParse, ReadsPlacesToWaitFor) {
    // Three lines at time 0 are accepted because a "when" stands between each pair and times start
    // over after it.
    ScriptParseResult result =
        ScriptedInput::Parse("0 right\nwhen x >= 12.5\n0 right jump\nwhen y <= -2\n0 none\n");
    ASSERT_TRUE(result) << result.error;
    const auto& waits = result.input->waits();
    ASSERT_EQ(waits.size(), 2u);
    // Both places are optional, so they are checked before the lines below dereference them.
    ASSERT_TRUE(waits[0].place && waits[1].place);
    EXPECT_EQ(waits[0].place->axis, 0);
    EXPECT_TRUE(waits[0].place->atLeast);
    EXPECT_FLOAT_EQ(waits[0].place->value, 12.5f);
    EXPECT_EQ(waits[1].place->axis, 1);
    EXPECT_FALSE(waits[1].place->atLeast);
    EXPECT_FLOAT_EQ(waits[1].place->value, -2);
    // The second key line follows one wait, which puts it in segment 1; its time of 0 is relative
    // to the end of that wait.
    EXPECT_EQ(result.input->steps()[1].segment, 1);
}

TEST(ScriptedInputParse, LoadsFilesAndNamesThemInErrors) {
    const std::string path = std::string(BOPLI_BINARY_DIR) + "/scripted-input-test.script";
    { std::ofstream(path) << "0 right\n1 hop\n"; }
    // The temporary stream above is destroyed at the end of its statement, which flushes and
    // closes the file before it is read here.
    ScriptParseResult bad = ScriptedInput::Load(path);
    EXPECT_EQ(bad.error, path +
                             ":2: unknown control 'hop' (expected left, right, jump, up, down, "
                             "enter, escape or none)");
    { std::ofstream(path) << "0 right\n1 jump\n"; }
    EXPECT_TRUE(ScriptedInput::Load(path));
    std::remove(path.c_str());
    EXPECT_EQ(ScriptedInput::Load(path).error,
              "cannot open " + path + ": No such file or directory");
    // On Linux a folder can be opened for reading and only the read fails, so it gets a message
    // different from that of a missing file.
    EXPECT_EQ(ScriptedInput::Load("/tmp").error, "cannot read /tmp: it is a folder");
}

class ScriptedInputReplay : public ::testing::Test {
protected:
    // Uses EXPECT_TRUE because a fatal ASSERT returns without a value and so does not compile in a
    // function that returns one.
    Input& Play(const char* script) {
        ScriptParseResult result = ScriptedInput::Parse(script);
        EXPECT_TRUE(result) << result.error;
        // Captures the fixture, not a position, so a test can assign tracked while the script is
        // running. It is attached before the parsed input is moved into the backend.
        result.input->SetTracker([this] { return tracked; });
        Input& input = engine.System<Input>();
        input.SetBackend(std::make_unique<ScriptedInput>(std::move(*result.input)));
        return input;
    }
    Engine engine;
    std::optional<Vector2> tracked;
};

TEST_F(ScriptedInputReplay, HoldsExactlyTheStepControlsFromItsTime) {
    Input& input = Play("0.0 right\n1.2 right jump\n1.5 right\n4.0 none\n");
    engine.RunFrames(1);  // the script starts in the first frame it is sampled in
    EXPECT_TRUE(input.GetKey(Key::Right));
    EXPECT_TRUE(input.GetKeyDown(Key::Right));
    EXPECT_FALSE(input.GetKey(Key::Space));

    engine.RunFrames(71);  // 71/60 s into the script
    EXPECT_FALSE(input.GetKey(Key::Space));
    engine.RunFrames(1);  // 72/60 = 1.2 s
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Right));
    EXPECT_FALSE(input.GetKeyDown(Key::Right));  // held through the step, not pressed again

    engine.RunFrames(1);
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.GetKeyDown(Key::Space));

    // The frames after the first add up to 71 + 1 + 1 + 17 = 90, and 90/60 = 1.5 s.
    engine.RunFrames(17);  // 1.5 s: jump released
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Right));
    engine.RunSeconds(2.5f);  // 4.0 s
    EXPECT_FALSE(input.GetKey(Key::Right));
}

TEST_F(ScriptedInputReplay, NothingIsHeldBeforeTheFirstStepAndTimeIsScaled) {
    Input& input = Play("1.0 left\n");
    Time::SetTimeScale(0.5f);
    engine.RunFrames(1);
    engine.RunSeconds(1.9f);  // 0.95 s of game time into the script
    EXPECT_FALSE(input.GetKey(Key::Left));
    // Now 2.0 s of frames have passed since the first, which at half speed is 1.0 s of game time,
    // just when the step is due.
    engine.RunSeconds(0.1f);
    EXPECT_TRUE(input.GetKey(Key::Left));
}

TEST_F(ScriptedInputReplay, APlaceWaitHoldsTheLinesAfterItUntilThePositionIsThere) {
    Input& input = Play("0 right\nwhen x >= 10\n0 right jump\n0.5 right\nwhen y <= 1\n0 none\n");
    // An empty position never satisfies the wait, however long it lasts, and the keys of the last
    // step stay down meanwhile.
    engine.RunSeconds(1);
    EXPECT_TRUE(input.GetKey(Key::Right));
    EXPECT_FALSE(input.GetKey(Key::Space)) << "nothing tracked yet";
    tracked = Vector2{9.9f, 3};
    engine.RunSeconds(1);
    EXPECT_FALSE(input.GetKey(Key::Space));

    tracked = Vector2{10, 3};
    engine.RunFrames(1);  // there: the lines after the wait count from this frame
    EXPECT_TRUE(input.GetKey(Key::Space));
    // The jump lasts from 0 to 0.5 s after the wait, so it is still held at 0.45 s and gone at
    // 0.55 s.
    engine.RunSeconds(0.45f);
    EXPECT_TRUE(input.GetKey(Key::Space));
    engine.RunSeconds(0.1f);
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Right));

    // Only y matters to this wait. Its "0 none" is due at once, so a single frame both ends the
    // wait and releases the key.
    tracked = Vector2{12, 0.5f};  // lower than y 1: the second wait is over at once
    engine.RunFrames(1);
    EXPECT_FALSE(input.GetKey(Key::Right));
}

TEST(ScriptedInputMoveTimes, MovesEveryTimedLineButNeverBeforeZeroOrTheLineBefore) {
    ScriptParseResult result = ScriptedInput::Parse(
        "0 right\n0.5 tap a\n1 jump\n1.05 right\nwhen x >= 3\n0 left\n0.02 none\n");
    ASSERT_TRUE(result) << result.error;
    // In the order of the key lines, then the pointer line.
    const std::vector<float> offsets = {-0.1f, -0.1f, -0.2f, 0.03f, -0.1f, 0.05f};
    // Too many calls make at() throw, and too few leave next short of the size. The "when" line
    // has no time and takes no offset, so seven lines need six.
    std::size_t next = 0;
    result.input->MoveTimes([&] { return offsets.at(next++); });
    EXPECT_EQ(next, offsets.size()) << "each timed line moved once";
    std::vector<float> keys;
    for (const ScriptedInput::Step& step : result.input->steps())
        keys.push_back(step.time);
    // 0 stays at 0; 1.05 - 0.2 stays at 1 - 0.1; after the wait (its times count from the
    // wait) 0.02 - 0.1 stays at 0 + 0.03.
    EXPECT_THAT(keys, testing::Pointwise(testing::FloatEq(), {0.0f, 0.9f, 0.9f, 0.03f, 0.03f}));
    // The pointer line takes the sixth offset, 0.5 + 0.05 = 0.55. Taken in source order it would
    // have had the second one and ended at 0.4.
    EXPECT_FLOAT_EQ(result.input->pointerSteps()[0].time, 0.55f);
}

// Pointer lines and waits against a screen of named spots.
class ScriptedInputPointers : public ScriptedInputReplay {
protected:
    Input& PlayOn(const char* script) {
        ScriptParseResult result = ScriptedInput::Parse(script, "home.script");
        EXPECT_TRUE(result) << result.error;
        // Looks in shown at the time of each call, so objects can appear during a run. The name is
        // copied because this map's find takes a std::string; nullopt means not on screen.
        result.input->SetLocator([this](std::string_view name) -> std::optional<Vector2> {
            const auto spot = shown.find(std::string(name));
            return spot == shown.end() ? std::nullopt : std::optional(spot->second);
        });
        Input& input = engine.System<Input>();
        // Input owns the backend from here on. The kept pointer is only for reading its state and
        // sending signals, and is valid as long as that backend stays installed.
        scripted = &input.SetBackend(std::make_unique<ScriptedInput>(std::move(*result.input)));
        return input;
    }
    std::map<std::string, Vector2> shown;
    ScriptedInput* scripted = nullptr;
};

TEST_F(ScriptedInputPointers, TapsPressForOneFrameAndHoldsUntilTheirRelease) {
    shown = {{"button-play", {640, 600}}, {"button-jump", {1200, 620}}};
    Input& input = PlayOn("0.5 tap button-play\n1.0 hold button-jump\n2.0 release button-jump\n");
    engine.RunFrames(1);
    EXPECT_TRUE(input.touches().empty());
    // The first frame is time 0, so 30 more reach 0.5 s, exactly when the tap begins. It has to be
    // read now, as the next frame already ends it.
    engine.RunSeconds(0.5f);
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].position, (Vector2{640, 600}));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    engine.RunFrames(1);
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);

    engine.RunSeconds(0.5f);
    // This reaches 115/60 = 1.92 s, before the release at 2.0 s; the 0.2 s below go on to 2.12 s.
    // By then the touch may have ended or be gone, so both are accepted.
    engine.RunSeconds(0.9f);  // held
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].position, (Vector2{1200, 620}));
    EXPECT_NE(input.touches()[0].phase, TouchPhase::Ended);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(input.touches().empty() || input.touches()[0].phase == TouchPhase::Ended);
    EXPECT_TRUE(scripted->error().empty());
}

TEST_F(ScriptedInputPointers, AnObjectNotShownStopsThePointerLinesNamingIt) {
    Input& input = PlayOn("0 right\n0.5 tap button-store\n1 tap button-play\n");
    // Filled after the script is installed, which works because names are looked up when their
    // line is due, not when it is parsed.
    shown = {{"button-play", {640, 600}}};
    engine.RunSeconds(1.2f);
    EXPECT_EQ(scripted->error(),
              "home.script:2: no on-screen object named 'button-store' is "
              "shown at 0.5 s");
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(ScriptedInputPointers, AWaitRestartsTheClockOnceItsObjectShowsOrItsSignalComes) {
    Input& input = PlayOn(
        "0 right\n0.5 none\nwait button-play\n0.5 left\nwait level-start\n"
        "0.25 jump\n");
    scripted->Signal("button-play");  // not waiting yet: does not count
    engine.RunSeconds(2);
    EXPECT_FALSE(input.GetKey(Key::Left));
    EXPECT_FALSE(scripted->finished());

    shown["button-play"] = {640, 600};
    engine.RunFrames(1);  // the wait is over: its lines count from this frame
    engine.RunSeconds(0.45f);
    EXPECT_FALSE(input.GetKey(Key::Left));
    engine.RunSeconds(0.1f);
    EXPECT_TRUE(input.GetKey(Key::Left));

    // No object of this name is in shown, so the signal alone ends the wait. Unlike the first
    // signal, it comes while its own wait is the current one.
    scripted->Signal("level-start");
    engine.RunFrames(1);
    EXPECT_TRUE(input.GetKey(Key::Left));  // held until the next key line
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_TRUE(scripted->finished());

    // A finished script still holds the keys of its last step, so they must be released
    // explicitly; the change is seen after the next frame samples the input.
    scripted->ReleaseKeys();
    engine.RunFrames(1);
    EXPECT_FALSE(input.GetKey(Key::Space));
}

}  // namespace
}  // namespace bopli
