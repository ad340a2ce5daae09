#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace bopli {
namespace {

struct Sequencer : Component {
    std::vector<std::pair<int, long>> marks;  // (step, frame)
    bool flag = false;
    RoutineId id = 0;

    void Mark(int step) { marks.emplace_back(step, Time::frameCount()); }

    Routine Steps() {
        Mark(0);
        co_await NextFrame();
        Mark(1);
        co_await WaitForSeconds{0.5f};
        Mark(2);
        co_await WaitUntil{[this] { return flag; }};
        Mark(3);
        co_await Child();
        Mark(5);
    }
    Routine Child() {
        co_await NextFrame();
        Mark(4);
    }
    Routine Seconds(int count) {
        for (int i = 1; i <= count; ++i) {
            co_await WaitForSeconds{1};
            Mark(i);
        }
    }
    Routine StopsItself() {
        co_await NextFrame();
        StopAllRoutines();
        Mark(9);  // runs to the next wait; the routine is gone after it
        co_await NextFrame();
        Mark(10);
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    Sequencer& seq = engine.activeScene().CreateObject("o").AddComponent<Sequencer>();
};

TEST_F(RoutineTest, WaitsForFramesSecondsConditionsAndSubRoutines) {
    seq.id = seq.StartRoutine(seq.Steps());
    ASSERT_EQ(seq.marks.size(), 1u);  // ran to the first wait at once
    engine.RunFrames(1);
    EXPECT_EQ(seq.marks.back().first, 1);
    engine.RunFrames(29);
    EXPECT_EQ(seq.marks.back().first, 1);  // 0.5 s = 30 frames
    engine.RunFrames(1);
    EXPECT_EQ(seq.marks.back().first, 2);
    engine.RunFrames(5);
    EXPECT_EQ(seq.marks.back().first, 2);
    seq.flag = true;
    engine.RunFrames(1);
    EXPECT_EQ(seq.marks.back().first, 3);
    engine.RunFrames(1);
    EXPECT_EQ(seq.marks.back().first, 5);  // child ended; the caller continued in the same pass
    EXPECT_FALSE(engine.routines().IsRunning(seq.id));
}

TEST_F(RoutineTest, ScaledTimeAndStopping) {
    Time::SetTimeScale(0.5f);
    seq.id = seq.StartRoutine(seq.Steps());
    engine.RunFrames(1 + 59);
    EXPECT_EQ(seq.marks.back().first, 1);  // 0.5 s of game time takes 1 s at half speed
    engine.RunFrames(1);
    EXPECT_EQ(seq.marks.back().first, 2);
    seq.StopRoutine(seq.id);
    seq.flag = true;
    engine.RunFrames(3);
    EXPECT_EQ(seq.marks.back().first, 2);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectAndCanStopThemselves) {
    seq.StartRoutine(seq.StopsItself());
    engine.RunFrames(3);
    EXPECT_EQ(seq.marks.back().first, 9);
    seq.StartRoutine(seq.Steps());
    EXPECT_EQ(engine.routines().Count(), 1u);
    GameObject::Destroy(&seq.gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, HidingTheObjectEndsItsRoutines) {
    seq.StartRoutine(seq.Steps());
    seq.gameObject().SetActive(false);
    EXPECT_EQ(engine.routines().Count(), 0u);
    EXPECT_EQ(seq.StartRoutine(seq.Steps()), 0u);  // an inactive object cannot start one
}

// Each wait starts on the frame the last one ended: after a minute of them, still 60 frames each.
TEST_F(RoutineTest, WaitsInARowKeepToTheFrame) {
    engine.RunFrames(3);
    seq.StartRoutine(seq.Seconds(60));
    const long start = Time::frameCount();
    engine.RunFrames(60 * 60);
    ASSERT_EQ(seq.marks.size(), 60u);
    for (const auto& [step, frame] : seq.marks)
        EXPECT_EQ(frame - start, 60L * step) << "wait " << step;
}

// Frame times are summed without drift: an hour of frames is an hour.
TEST(TimeTest, AnHourOfFramesIsAnHour) {
    Time::Reset();
    for (int i = 0; i < 60 * 60 * 60; ++i)
        Time::Advance(1.0f / 60);
    EXPECT_NEAR(Time::time(), 3600, 1e-3);
    EXPECT_NEAR(Time::unscaledTime(), 3600, 1e-3);
    Time::Reset();
}

TEST(BackgroundTest, ResultArrivesOnTheMainThreadInAFrame) {
    Engine engine;
    int result = 0;
    engine.RunInBackground([] { return 42; }, [&](int v) { result = v; });
    for (int i = 0; i < 200 && result == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.RunFrames(1);
    }
    EXPECT_EQ(result, 42);
}

}  // namespace
}  // namespace bopli

namespace bopli {
namespace {

TEST(BackgroundTest, HeadlessFramesWaitForEarlierWork) {
    Engine engine;
    engine.SetWaitForBackgroundWork(true);
    int result = 0;
    engine.RunInBackground(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return 7;
        },
        [&](int v) { result = v; });
    engine.RunFrames(1);
    EXPECT_EQ(result, 7);
}

}  // namespace
}  // namespace bopli
