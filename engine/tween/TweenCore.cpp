/*
 * Moves a tween along its timeline and fires the events it crosses. Step, Goto, Complete and a
 * Restart after the start all end in Seek, which captures start values once, updates the position,
 * renders and then runs callbacks. Callbacks may move or kill the same tween, so each Seek takes a
 * serial number and stops as soon as it is no longer the latest.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bopli {

namespace {
// Frame times summed in floats land a hair before or after an end; this close counts as there.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

TweenCore::TweenCore(float duration) : m_duration(std::max(duration, 0.0f)) {}

double TweenCore::TotalDuration() const {
    if (Loops() < 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(m_duration) * Loops();
}

// The end is pinned to the last loop at fraction 1; plain division would give a loop too many. For
// 3 loops of 2 seconds, time 5 gives {2, 0.5} and time 6 gives {2, 1}. A zero duration returns
// early to avoid dividing by it.
TweenCore::Cursor TweenCore::At(double time, double total) const {
    if (m_duration <= 0)
        return {0, 1.0f};
    if (time >= total)
        return {Loops() - 1, 1.0f};
    const double loops = time / m_duration;
    const double loop = std::floor(loops);
    return {static_cast<int>(loop), static_cast<float>(loops - loop)};
}

float TweenCore::EasedAt(Cursor cursor) const {
    const bool reversed = m_loopType == LoopType::Yoyo && cursor.loop % 2 == 1;
    return Evaluate(m_ease, reversed ? 1 - cursor.fraction : cursor.fraction);
}

void TweenCore::Step(float dt) {
    if (m_backwards) {
        if (!m_started || m_time <= 0) {
            m_playing = false;
            return;
        }
        Seek(m_time - dt, true);
        return;
    }
    if (m_delayLeft > 0) {
        m_delayLeft -= dt;
        if (m_delayLeft > kTimeEpsilon)
            return;
        // With 0.1 left and a frame of 0.25, the tween starts 0.15 in, so delays do not add
        // frame-long lags.
        dt = std::max(-m_delayLeft, 0.0f);  // what is left of this frame after the delay
        m_delayLeft = 0;
    }
    Seek(m_started ? m_time + dt : dt, true);
}

void TweenCore::Seek(double time, bool callbacks) {
    if (m_killed)
        return;
    const uint32_t serial = ++m_serial;
    const double total = TotalDuration();
    bool first = false;
    if (!m_started) {
        if (time < 0)
            return;
        // Set before OnStart runs, so a move made from that callback does not capture the start
        // values again.
        m_started = true;
        first = true;
        m_time = 0;
        m_cursor = At(0, total);
        Capture();
        if (callbacks && !Fire(m_onStart, serial))
            return;
    }
    time = std::clamp(time, 0.0, total);
    if (total - time < kTimeEpsilon)
        time = total;
    else if (time < kTimeEpsilon)
        time = 0;
    // The first move goes on even at time 0, so that the start values get applied.
    if (!first && time == m_time)
        return;

    const bool forward = time >= m_time;
    const Cursor from = m_cursor;
    const int loopsBefore = first ? 0 : m_loopsDone;
    const bool wasComplete = m_complete;
    m_time = time;
    m_cursor = At(time, total);
    m_complete = time >= total;
    m_loopsDone = m_complete ? Loops() : m_cursor.loop;
    Render(from, m_cursor, first, callbacks);
    if (Interrupted(serial))
        return;
    // Cleared before the callbacks, so that one calling Restart leaves the tween playing.
    if (m_complete || (m_backwards && time <= 0))
        m_playing = false;

    if (callbacks) {
        if (!Fire(m_onUpdate, serial))
            return;
        // Leaving the end backwards crosses no loop boundary.
        int steps =
            forward ? m_loopsDone - loopsBefore : loopsBefore - m_loopsDone - (wasComplete ? 1 : 0);
        // One long move fires once per boundary: going from 0.5 to 2.5 loops gives two calls.
        for (; steps > 0; --steps) {
            if (!Fire(m_onStepComplete, serial))
                return;
        }
        if (m_complete && !wasComplete && !Fire(m_onComplete, serial))
            return;
        if (time <= 0 && !forward && !Fire(m_onRewind, serial))
            return;
    }
    if (m_complete && m_autoKill && !IsNested())
        Kill(false);
}

void TweenCore::Render(Cursor /*from*/, Cursor to, bool /*first*/, bool /*callbacks*/) {
    Apply(EasedAt(to), Increments(to));
}

bool TweenCore::Fire(TweenCallback& callback, uint32_t serial) {
    if (!callback)
        return true;
    // Moved out while it runs, so that it may replace itself without being destroyed mid-call.
    TweenCallback running = std::move(callback);
    running();
    if (!callback)
        callback = std::move(running);
    return !Interrupted(serial);
}

void TweenCore::Kill(bool complete) {
    if (m_killed)
        return;
    // Completing may already kill through m_autoKill; the second check keeps OnKill from firing
    // twice. An endless tween is killed where it stands.
    if (complete) {
        Complete();
        if (m_killed)
            return;
    }
    MarkKilled();
    Fire(m_onKill, m_serial);
}

void TweenCore::Drop() {
    if (!m_killed)
        MarkKilled();
}

void TweenCore::MarkKilled() {
    m_killed = true;
    m_playing = false;
    ++m_serial;
}

void TweenCore::Complete() {
    if (m_killed || IsNested() || Loops() < 0)
        return;
    m_delayLeft = 0;
    Seek(TotalDuration(), true);
}

void TweenCore::Restart(bool includeDelay) {
    if (m_killed || IsNested())
        return;
    m_backwards = false;
    m_playing = true;
    m_delayLeft = includeDelay ? m_delay : 0;
    // m_started stays set, so the first captured start values are reused. A tween not yet started
    // is left for Step to start after its delay.
    if (m_started)
        Seek(0, false);
}

void TweenCore::Goto(double time, bool andPlay) {
    if (m_killed || IsNested())
        return;
    m_delayLeft = 0;
    m_playing = andPlay;  // before the move, which may complete or kill the tween
    Seek(std::max(time, 0.0), true);
}

void TweenCore::Play() {
    if (m_killed || IsNested())
        return;
    // Backwards needs distance left to the start, forwards needs the end not reached.
    if (m_backwards ? m_started && m_time > 0 : !m_complete)
        m_playing = true;
}

void TweenCore::PlayForward() {
    if (m_killed || IsNested())
        return;
    m_backwards = false;
    Play();
}

void TweenCore::PlayBackwards() {
    if (m_killed || IsNested())
        return;
    m_backwards = true;
    Play();
}

// A callback may hold a handle to its own tween; clearing it breaks that ownership cycle.
void TweenCore::Release() {
    m_onStart = m_onUpdate = m_onStepComplete = m_onComplete = m_onRewind = m_onKill = nullptr;
}

}  // namespace bopli
