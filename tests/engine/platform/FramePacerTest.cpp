#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/FramePacer.h"

namespace bopli {
namespace {

constexpr double kPeriod = 1.0 / 60;

// Runs frames of the given work, sleeping what the pacer asks plus an overshoot, and returns
// the start time of each frame.
std::vector<double> FrameStarts(FramePacer& pacer, int frames, double work, double overshoot) {
    std::vector<double> starts;
    double now = 0;
    for (int i = 0; i < frames; ++i) {
        starts.push_back(now);
        now += work;
        const double wait = pacer.WaitAfterFrame(now);
        if (wait > 0)
            now += wait + overshoot;
    }
    return starts;
}

TEST(FramePacerTest, HoldsTheRateWhateverTheWorkAndTheSleepsOvershoot) {
    struct Case {
        double work, overshoot;
    };
    for (const Case c : {Case{0.002, 0}, Case{0.010, 0.0009}, Case{0.016, 0.0004}}) {
        FramePacer pacer(60);
        const std::vector<double> starts = FrameStarts(pacer, 601, c.work, c.overshoot);
        // From the second frame, whose start the first sets, 599 periods to within one
        // sleep's overshoot: nothing drifts.
        EXPECT_NEAR(starts.back() - starts[1], 599 * kPeriod, c.overshoot + 1e-9)
            << "work " << c.work;
    }
}

TEST(FramePacerTest, ALateFrameIsMadeUpButALongStallIsNotRushed) {
    FramePacer pacer(60);
    EXPECT_EQ(pacer.WaitAfterFrame(0), 0);  // the next frame starts now, then every period
    // That frame ends a third of a period late: the next starts at once and keeps the
    // deadline after it.
    EXPECT_EQ(pacer.WaitAfterFrame(kPeriod * 4 / 3), 0);
    EXPECT_NEAR(pacer.WaitAfterFrame(kPeriod * 1.5), kPeriod / 2, 1e-9);
    // A stall of several frames: no burst of frames without waits afterwards.
    EXPECT_EQ(pacer.WaitAfterFrame(1.0), 0);
    EXPECT_NEAR(pacer.WaitAfterFrame(1.001), kPeriod - 0.001, 1e-9);
}

}  // namespace
}  // namespace bopli
