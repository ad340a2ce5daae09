#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"

namespace bopli {

class GameObject;

// How a tween with several loops plays them: each from the start, back and forth (a
// there-and-back is two loops), or each continuing from where the previous one ended.
enum class LoopType { Restart, Yoyo, Incremental };

using TweenCallback = std::function<void()>;

// The state of one tween, shared by the manager, its sequence and the handles: settings, the
// position on its timeline and the callbacks. Each kind of tween derives from it and applies
// its values. The timeline runs from 0 to duration x loops; the delay comes before it.
class TweenCore {
public:
    // A point of the timeline as a loop and the fraction of it played.
    struct Cursor {
        int loop;
        float fraction;  // 0..1
    };

    explicit TweenCore(float duration);
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // A top-level tween advanced by dt in its direction (the delay first).
    void Step(float dt);
    // Moves to `time` on the timeline (clamped), starting the tween first if needed, and
    // applies its values. With `callbacks` the events crossed fire. A time before the start
    // leaves a tween that has not started alone.
    void Seek(double time, bool callbacks);

    void Kill(bool complete);  // fires OnKill
    void Drop();               // killed silently: its target is gone
    void Complete();
    void Restart(bool includeDelay);
    void Goto(double time, bool andPlay);
    void Play();
    void PlayForward();
    void PlayBackwards();

    // Turns a tween to the given value into one from that value to the current one, applied at
    // once; false for kinds that have no such form.
    virtual bool MakeFrom(bool /*relative*/) { return false; }
    // Calls visit for every tween nested inside this one, depth first.
    virtual void VisitNested(const std::function<void(TweenCore&)>& /*visit*/) {}
    // Frees the callbacks once nothing runs the tween any more.
    virtual void Release();

    int Loops() const { return m_duration > 0 ? m_loops : 1; }
    double TotalDuration() const;
    int LoopsDone() const { return m_loopsDone; }
    double LoopTime() const { return m_cursor.fraction * m_duration; }
    bool IsNested() const { return m_parent != nullptr; }
    bool Matches(const void* target) const {
        return target && (m_target == target || m_link == target);
    }

    // Settings, written through the handles.
    float m_duration;
    float m_delay = 0;
    int m_loops = 1;  // -1: forever
    LoopType m_loopType = LoopType::Restart;
    Ease m_ease = Ease::OutQuad;
    bool m_autoKill = true;
    bool m_relative = false;
    bool m_unscaled = false;
    const void* m_target = nullptr;
    const GameObject* m_link = nullptr;  // the tween dies with this object
    std::string m_id;
    TweenCallback m_onStart;
    TweenCallback m_onUpdate;
    TweenCallback m_onStepComplete;
    TweenCallback m_onComplete;
    TweenCallback m_onRewind;
    TweenCallback m_onKill;

    // State.
    TweenCore* m_parent = nullptr;  // the sequence this tween is nested in
    double m_time = 0;
    Cursor m_cursor{0, 0};  // m_time as a loop and a fraction
    int m_loopsDone = 0;
    float m_delayLeft = 0;
    uint32_t m_serial = 0;  // bumped by every move: a callback that moves or kills the tween
                            // ends the move that called it
    bool m_started = false;
    bool m_playing = true;
    bool m_backwards = false;
    bool m_complete = false;
    bool m_killed = false;

protected:
    // The eased progress at a cursor; a yoyo loop plays the curve in reverse time.
    float EasedAt(Cursor cursor) const;
    int Increments(Cursor cursor) const {
        return m_loopType == LoopType::Incremental ? cursor.loop : 0;
    }
    bool Interrupted(uint32_t serial) const { return m_killed || m_serial != serial; }

    virtual void Capture() {}  // reads the start values when the tween starts
    virtual void Apply(float /*eased*/, int /*increments*/) {}
    // Brings the values from one point of the timeline to another; by default applies those
    // at `to`.
    virtual void Render(Cursor from, Cursor to, bool first, bool callbacks);
    virtual void MarkKilled();

private:
    Cursor At(double time, double total) const;
    bool Fire(TweenCallback& callback, uint32_t serial);
};

}  // namespace bopli
