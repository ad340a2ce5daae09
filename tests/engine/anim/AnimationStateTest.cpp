/*
 * Checks the timing and event order of animation playback, then skin choice and the component that
 * advances playback with the frames. BallData parses the small skeleton used wherever a test needs
 * data. The fixture turns each event of the state into a line of text, and Take returns the lines
 * and empties the log, so an expectation covers only what happened since the previous Take. The
 * update steps are binary fractions such as 0.125, so their sums are exact and land right on event
 * times and loop ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace bopli {
namespace {

// The animations cover the edge cases: "roll" has an event at 0, where a loop end and the next
// start meet, "jump" has one exactly at its end, and "pose" has no length at all.
std::shared_ptr<const SkeletonData> BallData() {
    SkeletonDataResult result = SkeletonData::Parse(R"({
        "animations": {
            "roll": { "duration": 1.0, "loop": true,
                      "events": [ {"name": "touch", "time": 0}, {"name": "step", "time": 0.5} ] },
            "jump": { "duration": 0.5, "events": [ {"name": "land", "time": 0.5} ] },
            "idle": { "duration": 2.0 },
            "pose": { "duration": 0 }
        },
        "skins": ["1", "2"]
    })",
                                                    "ball");
    EXPECT_TRUE(result) << result.error;
    return result.data;
}

// Captures warnings and the state's events as "kind:animation[:event]".
class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink belongs to the whole log, not to this fixture, and it captures this. Other
        // levels are ignored so that tests can compare the exact list of warnings.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning)
                warnings.emplace_back(line);
        });
        state.startEvent.Add([this](const TrackEntry& e) { Record("start", e); });
        state.endEvent.Add([this](const TrackEntry& e) { Record("end", e); });
        state.completeEvent.Add([this](const TrackEntry& e) { Record("complete", e); });
        state.eventEvent.Add([this](const TrackEntry& e, const std::string& name) {
            Record("event", e, ":" + name);
        });
    }
    // Removes the sink before the fixture is destroyed, as a later log line would otherwise write
    // into a dead object.
    void TearDown() override { Log::SetSink({}); }

    void Record(const char* kind, const TrackEntry& e, const std::string& extra = "") {
        log.push_back(std::string(kind) + ":" + e.name() + extra);
    }
    // Moves the lines out and leaves an empty log in one step.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    AnimationState state{BallData()};
    std::vector<std::string> log;
    std::vector<std::string> warnings;
};

using Lines = std::vector<std::string>;

TEST_F(AnimationStateTest, LoopingAnimationCompletesEveryLoopAndFiresEventsAtTheirTime) {
    auto entry = state.SetAnimation(0, "roll", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Take(), Lines({"start:roll"}));

    state.Update(0.25f);  // the event at 0 fires on the first update
    EXPECT_EQ(Take(), Lines({"event:roll:touch"}));
    state.Update(0.125f);
    EXPECT_EQ(Take(), Lines{});
    state.Update(0.125f);  // reaches 0.5
    EXPECT_EQ(Take(), Lines({"event:roll:step"}));
    state.Update(0.5f);  // reaches the end: complete, and the next loop starts at 0
    EXPECT_EQ(Take(), Lines({"complete:roll", "event:roll:touch"}));
    EXPECT_FLOAT_EQ(entry->animationTime(), 0.0f);

    // Runs from 1.0 to 3.25: step at 1.5, the loop end and touch at 2.0, step at 2.5, the loop end
    // and touch at 3.0.
    state.Update(2.25f);  // one update across two loop ends keeps the order
    EXPECT_EQ(Take(), Lines({"event:roll:step", "complete:roll", "event:roll:touch",
                             "event:roll:step", "complete:roll", "event:roll:touch"}));
    EXPECT_FLOAT_EQ(entry->trackTime(), 3.25f);
    EXPECT_FLOAT_EQ(entry->animationTime(), 0.25f);
    EXPECT_FLOAT_EQ(entry->normalizedTime(), 0.25f);
}

TEST_F(AnimationStateTest, NonLoopingAnimationCompletesOnceAndHoldsItsLastFrame) {
    auto entry = state.SetAnimation(0, "jump");  // authored loop mode: false
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->loop());
    state.Update(0.25f);
    state.Update(0.25f);
    state.Update(0.25f);
    state.Update(1.0f);
    // The event at 0.5 lies on the last frame and must still fire, before the completion. The two
    // updates past the end add nothing.
    EXPECT_EQ(Take(), Lines({"start:jump", "event:jump:land", "complete:jump"}));
    EXPECT_FLOAT_EQ(entry->animationTime(), 0.5f);
    EXPECT_FLOAT_EQ(entry->normalizedTime(), 1.0f);
    // A finished animation stays current until something replaces or clears it, which is why no
    // end event was logged.
    EXPECT_EQ(state.GetCurrent(0), entry);
}

TEST_F(AnimationStateTest, ZeroLengthAnimationsCompleteOncePerUpdateWhenLooping) {
    state.SetAnimation(0, "pose", false);
    state.Update(0.25f);
    state.Update(0.25f);
    // Without a loop, the second update must not complete it again.
    EXPECT_EQ(Take(), Lines({"start:pose", "complete:pose"}));
    state.SetAnimation(0, "pose", true);
    state.Update(0.25f);
    state.Update(0.25f);
    // Replacing the entry ends the old one before the new one starts. With a length of 0 there are
    // no loop ends to count, so each update counts as one completion.
    EXPECT_EQ(Take(), Lines({"end:pose", "start:pose", "complete:pose", "complete:pose"}));
}

TEST_F(AnimationStateTest, QueuedAnimationStartsAfterThePreviousEndsPlusDelay) {
    state.SetAnimation(0, "jump", false);
    auto idle = state.AddAnimation(0, "idle", true, 0.25f);
    ASSERT_NE(idle, nullptr);
    state.Update(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->name(), "jump");
    // At 0.625 jump is over, but the delay lasts until 0.5 + 0.25 = 0.75, so it stays current.
    state.Update(0.125f);
    EXPECT_EQ(state.GetCurrent(0)->name(), "jump");
    state.Update(0.375f);  // 1.0: idle started at 0.75 and keeps the rest of the update
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.25f);
    EXPECT_EQ(Take(),
              Lines({"start:jump", "event:jump:land", "complete:jump", "end:jump", "start:idle"}));
}

TEST_F(AnimationStateTest, QueuedAfterLoopingWaitsForTheLoopInProgress) {
    state.SetAnimation(0, "roll", true);
    state.Update(1.25f);
    state.AddAnimation(0, "jump", false);  // roll is in its second loop: jump starts at 2.0
    // Reaches 1.75, still inside the second loop.
    state.Update(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->name(), "roll");
    state.Update(0.25f);
    EXPECT_EQ(state.GetCurrent(0)->name(), "jump");
    // The switch falls exactly on the end of this update, at 2.0, so no time is left over for
    // jump.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime(), 0.0f);
}

TEST_F(AnimationStateTest, AddOnEmptyTrackPlaysAfterItsDelay) {
    auto entry = state.AddAnimation(0, "jump", false, 0.5f);
    // With nothing to wait for, the entry is current at once, and only its clock is held back by
    // the delay.
    EXPECT_EQ(state.GetCurrent(0), entry);
    state.Update(0.25f);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.0f);
    state.Update(0.5f);
    // 0.75 has passed in total, and 0.5 of it was the delay.
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.25f);
}

TEST_F(AnimationStateTest, SetAnimationDropsTheQueueAndClearTrackEndsTheCurrent) {
    state.SetAnimation(0, "jump", false);
    state.AddAnimation(0, "idle", true);
    // Ends jump and discards the waiting idle, so no line for idle may appear below.
    state.SetAnimation(0, "roll", true);
    state.Update(1.5f);
    EXPECT_EQ(state.GetCurrent(0)->name(), "roll");
    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    // Nothing may fire on a cleared track, so "end:roll" has to remain the last line.
    state.Update(1.0f);
    EXPECT_EQ(Take(),
              Lines({"start:jump", "end:jump", "start:roll", "event:roll:touch", "event:roll:step",
                     "complete:roll", "event:roll:touch", "event:roll:step", "end:roll"}));
}

TEST_F(AnimationStateTest, UnknownAnimationWarnsOnceAndChangesNothing) {
    auto roll = state.SetAnimation(0, "roll", true);
    state.AddAnimation(0, "jump", false);
    Take();
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "fly", true), nullptr);
    // One warning for each of the two calls; a repeated name is not silenced.
    EXPECT_EQ(warnings, Lines({"skeleton 'ball': no animation 'fly'",
                               "skeleton 'ball': no animation 'fly'"}));
    EXPECT_EQ(state.GetCurrent(0), roll);
    // Reaches the end of roll's first loop, where the queued jump is due.
    state.Update(1.0f);
    EXPECT_EQ(state.GetCurrent(0)->name(), "jump");  // the queue is intact
    EXPECT_EQ(Take().back(), "start:jump");
}

TEST_F(AnimationStateTest, HandlersMayReplaceTheEntryTheyAreCalledFor) {
    // Replaces the entry from inside its own event, while Update is still working on it.
    state.completeEvent.Add([this](const TrackEntry& e) {
        if (e.name() == "jump")
            state.SetAnimation(0, "roll", true);
    });
    state.SetAnimation(0, "jump", false);
    state.Update(1.0f);
    EXPECT_EQ(Take(),
              Lines({"start:jump", "event:jump:land", "complete:jump", "end:jump", "start:roll"}));
    // Jump used 0.5 of the 1.0, and the rest is not passed on, unlike with a queued animation.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime(), 0.0f);  // not advanced in that update
    state.Update(0.5f);
    EXPECT_EQ(Take(), Lines({"event:roll:touch", "event:roll:step"}));
}

TEST_F(AnimationStateTest, TimeScaleSpeedsUpAndPauses) {
    auto entry = state.SetAnimation(0, "idle", true);
    state.SetTimeScale(2);
    state.Update(0.25f);
    // 0.25 at double speed advances the track by 0.5.
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);
    state.SetTimeScale(0);
    state.Update(0.25f);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);
}

TEST(SkeletonTest, SkinsAreChosenByName) {
    std::vector<std::string> warnings;
    // This test has no fixture, so it sets its own sink and must remove it before the local vector
    // goes away.
    Log::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    Skeleton skeleton(BallData());
    EXPECT_EQ(skeleton.skinName(), "");
    EXPECT_TRUE(skeleton.SetSkin("2"));
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.skinName(), "2");
    EXPECT_FALSE(skeleton.SetSkin("9"));
    // A refused name leaves the chosen skin in place.
    EXPECT_EQ(skeleton.skinName(), "2");
    EXPECT_EQ(warnings, std::vector<std::string>{"skeleton 'ball': no skin '9'"});
    EXPECT_TRUE(skeleton.SetSkin(""));
    EXPECT_EQ(skeleton.skinName(), "");
    Log::SetSink({});
}

TEST(SkeletonAnimationTest, AdvancesWithScaledFrameTimeAndExposesWhatIsDrawn) {
    Engine engine;
    auto& anim =
        engine.activeScene().CreateObject("ball").AddComponent<SkeletonAnimation>(BallData());
    EXPECT_EQ(anim.animationName(), "");
    anim.state().SetAnimation(0, "idle", true);
    anim.skeleton().SetSkin("1");
    // 30 frames amount to about half a second. The frame step is not exact in binary, hence the
    // tolerance below.
    engine.RunFrames(30);
    EXPECT_EQ(anim.animationName(), "idle");
    EXPECT_NEAR(anim.animationTime(), 0.5f, 1e-4f);
    EXPECT_EQ(anim.skinName(), "1");
    Time::SetTimeScale(0);
    // The frames still run, but with time scaled to 0 the animation stays where it was.
    engine.RunFrames(30);
    EXPECT_NEAR(anim.animationTime(), 0.5f, 1e-4f);
}

TEST(SkeletonAnimationTest, WithoutDataEveryAnimationIsUnknown) {
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    SkeletonAnimation anim;
    // A component without a skeleton still has a usable state: the call returns null and warns
    // once.
    EXPECT_EQ(anim.state().SetAnimation(0, "roll", true), nullptr);
    EXPECT_EQ(warnings.size(), 1u);
    Log::SetSink({});
}

}  // namespace
}  // namespace bopli
