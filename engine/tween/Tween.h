#pragma once

#include <memory>
#include <string>

#include "engine/tween/TweenCore.h"

namespace bopli {

class GameObject;

// A cheap, copyable handle to a tween run by the TweenManager. The handle keeps the tween's
// state alive, so calling it after the tween was killed (or on an empty handle) is a harmless
// no-op. Options chain: Tweens::Move(t, end, 1).SetEase(Ease::OutBack).OnComplete(done).
// Timing options (delay, loops, relative, from) only apply before the tween starts. Tweens
// nested in a sequence are played by it: their control calls are ignored.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : m_core(std::move(core)) {}

    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    // count -1 loops forever. A yoyo there-and-back counts as two loops.
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    // A completed tween is killed unless told to stay (it can then be played backwards).
    Tween SetAutoKill(bool autoKill);
    // The end given is an offset from the start value.
    Tween SetRelative(bool relative = true);
    // Plays from the end value given to the value the target has now (with `relative`, from
    // now + that value); the target jumps to the from value at once.
    Tween From(bool relative = false);
    // Run on unscaled time.
    Tween SetUpdate(bool unscaledTime);
    Tween SetId(std::string id);
    // What TweenManager::Kill(target) matches; transform tweens target their transform.
    Tween SetTarget(const void* target);
    // Kills the tween silently when the object is freed (transform tweens link their object).
    Tween SetLink(const GameObject& object);

    Tween OnStart(TweenCallback callback);         // when it first starts, after its delay
    Tween OnUpdate(TweenCallback callback);        // after each change of its values
    Tween OnStepComplete(TweenCallback callback);  // at the end of every loop
    Tween OnComplete(TweenCallback callback);      // on reaching the end of its last loop
    Tween OnRewind(TweenCallback callback);        // on reaching the start, played backwards
    Tween OnKill(TweenCallback callback);

    // complete: jump to the end first (firing OnComplete), unless it loops forever.
    void Kill(bool complete = false);
    void Pause();
    void Play();  // resumes in the current direction
    void PlayForward();
    void PlayBackwards();
    void Restart(bool includeDelay = true);
    void Complete();
    // Jumps to a time on the timeline (loops included, delay excluded).
    void Goto(float time, bool andPlay = false);

    bool IsActive() const;  // not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    bool IsNested() const;
    float Elapsed(bool includeLoops = true) const;   // time since the start, without the delay
    float Duration(bool includeLoops = true) const;  // infinite when looping forever
    int CompletedLoops() const;
    std::string id() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& other) const { return m_core == other.m_core; }

    const std::shared_ptr<TweenCore>& core() const { return m_core; }

protected:
    TweenCore* Live() const;      // the state while the tween lives
    TweenCore* Settable() const;  // live and not started yet (else warns)

    std::shared_ptr<TweenCore> m_core;
};

}  // namespace bopli
