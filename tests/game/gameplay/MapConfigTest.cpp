/*
 * Checks when a level's MapConfig shows and hides the skip button. SkipButtonTimeline runs a level
 * in its own engine, records each showing event with its time and returns the times relative to
 * the level's start. The tests compare that list with the expected times, with some slack for
 * whole frames, and check that the waits follow game time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"
#include "game/gameplay/MapConfig.h"
#include "tests/support/EngineRun.h"

namespace bopli {
namespace {

using test::kFramesPerSecond;
constexpr float kOneFrame = 1.0f / kFramesPerSecond;

// All in seconds. A negative waitFirst shows the button at once and for good, whatever visible
// says; a negative visible keeps it shown after the first wait.
struct Timing {
    float waitFirst, waitAfter, visible;
};

struct Shown {
    float time;  // since the level started
    bool active;
};

// Runs a level's MapConfig for the given seconds and records the skip button's showings,
// timed on the given clock from the frame the level started in.
std::vector<Shown> SkipButtonTimeline(Timing timing, float seconds, float (*clock)() = Time::time,
                                      const std::function<void(Engine&)>& midway = {}) {
    Engine engine;
    std::vector<Shown> shown;
    // Stores raw clock readings, because an event raised in the first frame comes before start is
    // known; the loop at the end subtracts it from all of them.
    const auto token = GameController::showSkipLevelEvent.Add([&](bool active) {
        shown.push_back({clock(), active});
    });
    auto& config = engine.activeScene().CreateObject("level").AddComponent<MapConfig>();
    config.m_waitFirstTime = timing.waitFirst;
    config.m_waitAfterFirstTime = timing.waitAfter;
    config.m_visibleTime = timing.visible;
    engine.RunFrames(1);  // starts it
    const float start = clock();
    if (midway)
        midway(engine);
    engine.RunSeconds(seconds);
    GameController::showSkipLevelEvent.Remove(token);
    for (Shown& s : shown)
        s.time -= start;
    return shown;
}

TEST(MapConfigTest, TheSkipButtonFollowsTheLevelsTiming) {
    struct Case {
        const char* name;
        Timing timing;
        std::vector<Shown> expected;
    };
    // In the repeating case the button shows at 5, hides at 5 + 3 = 8 and shows again at 8 + 10 =
    // 18. The seventh change would come at 44, after the 35 seconds run here.
    const Case cases[] = {
        {"defaults: shown after 20 s, for good", Timing{20, 10, -1}, {{20, true}}},
        {"negative first wait: shown at once, for good", Timing{-1, 10, 3}, {{0, true}}},
        {"shown 3 s every 13 s",
         Timing{5, 10, 3},
         {{5, true}, {8, false}, {18, true}, {21, false}, {31, true}, {34, false}}},
        {"zero waits", Timing{0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Shown> shown = SkipButtonTimeline(c.timing, 35);
        // An empty list marks the zero-wait case, where changes are checked by pattern; it does
        // not mean that no showing is expected.
        if (c.expected.empty()) {
            // One change a frame, alternating, from the first frame on.
            ASSERT_GT(shown.size(), 30u);
            for (std::size_t i = 1; i < shown.size(); ++i) {
                EXPECT_NE(shown[i].active, shown[i - 1].active);
                // Half a frame leaves room for rounding, yet still fails if two changes fall in
                // the same frame.
                EXPECT_GE(shown[i].time - shown[i - 1].time, kOneFrame * 0.5f);
            }
            continue;
        }
        ASSERT_EQ(shown.size(), c.expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Each wait ends in the first frame at or after its end: up to a frame late.
            EXPECT_GE(shown[i].time, c.expected[i].time - 1e-3f) << "showing " << i;
            // Lateness adds up, as each wait begins where the last one really ended: the third
            // change, i = 2, may be three frames late.
            EXPECT_LE(shown[i].time, c.expected[i].time + (i + 1) * kOneFrame + 1e-3f)
                << "showing " << i;
            EXPECT_EQ(shown[i].active, c.expected[i].active) << "showing " << i;
        }
    }
}

TEST(MapConfigTest, TheWaitsStandStillWhileGameTimeIsStopped) {
    // Unscaled time is needed to see the pause. Five seconds pass, ten stand still and the
    // remaining fifteen of the twenty follow, so the button shows at 5 + 10 + 15 = 30; on the game
    // clock it would be 20.
    const std::vector<Shown> shown =
        SkipButtonTimeline(Timing{20, 10, -1}, 35, Time::unscaledTime, [](Engine& engine) {
            engine.RunSeconds(5);
            Time::SetTimeScale(0);
            engine.RunSeconds(10);
            Time::SetTimeScale(1);
        });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0].time, 30, 2 * kOneFrame);
}

}  // namespace
}  // namespace bopli
