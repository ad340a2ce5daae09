#pragma once

namespace bopli {

// Holds frames to a steady rate against absolute deadlines: a frame that ends late or a sleep
// that overshoots is made up by the next wait, so the average stays on the rate instead of
// drifting below it (waits rounded to whole milliseconds) or above it (waits cut short).
// Times are in seconds on any monotonic clock.
class FramePacer {
public:
    explicit FramePacer(double framesPerSecond) : m_period(1.0 / framesPerSecond) {}

    void SetRate(double framesPerSecond) { m_period = 1.0 / framesPerSecond; }
    // Seconds to wait, from now, before the next frame starts; 0 when it is due already. The
    // first frame, and a frame more than one period behind, start the deadlines afresh
    // rather than rushing frames out to catch up.
    double WaitAfterFrame(double now);

private:
    double m_period;
    double m_deadline = -1;  // when the next frame should start
};

}  // namespace bopli
