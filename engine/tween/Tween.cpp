/*
 * Forwards handle calls to the shared TweenCore behind a filter. Setters and controls go through
 * Live(), which turns a killed or empty handle into a no-op, and timing options through the
 * stricter Settable(). State queries such as IsComplete() and Elapsed() read the core even after a
 * kill, so a finished tween can still be asked how it ended. Setters return a copy of the handle,
 * which shares the same core, so chaining changes one tween.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

namespace bopli {

TweenCore* Tween::Live() const {
    return m_core && !m_core->m_killed ? m_core.get() : nullptr;
}

// A dead or empty handle gives null without a warning; the warning is for a live tween whose
// timing is already in use.
TweenCore* Tween::Settable() const {
    TweenCore* core = Live();
    if (core && (core->m_started || core->IsNested())) {
        Log::Warning("Tween: timing options apply only before the tween starts or is nested");
        return nullptr;
    }
    return core;
}

Tween Tween::SetEase(Ease ease) {
    if (TweenCore* core = Live())
        core->m_ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    // Both fields are set because Step counts m_delayLeft down while Restart reloads it from
    // m_delay. A negative delay becomes 0.
    if (TweenCore* core = Settable())
        core->m_delay = core->m_delayLeft = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    if (TweenCore* core = Settable()) {
        // Any negative count becomes -1, the value Loops() passes on as endless, and 0 becomes 1,
        // so -5 loops forever and 0 plays once.
        core->m_loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        core->m_loopType = type;
    }
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) {
    if (TweenCore* core = Live())
        core->m_autoKill = autoKill;
    return *this;
}

Tween Tween::SetRelative(bool relative) {
    if (TweenCore* core = Settable())
        core->m_relative = relative;
    return *this;
}

Tween Tween::From(bool relative) {
    TweenCore* core = Settable();
    if (core && !core->MakeFrom(relative))
        Log::Warning("Tween: this kind of tween has no From form");
    return *this;
}

Tween Tween::SetUpdate(bool unscaledTime) {
    if (TweenCore* core = Live())
        core->m_unscaled = unscaledTime;
    return *this;
}

Tween Tween::SetId(std::string id) {
    if (TweenCore* core = Live())
        core->m_id = std::move(id);
    return *this;
}

Tween Tween::SetTarget(const void* target) {
    if (TweenCore* core = Live())
        core->m_target = target;
    return *this;
}

// Keeps the object's address and replaces an earlier link, including the one a transform tween was
// created with.
Tween Tween::SetLink(const GameObject& object) {
    if (TweenCore* core = Live())
        core->m_link = &object;
    return *this;
}

Tween Tween::OnStart(TweenCallback callback) {
    if (TweenCore* core = Live())
        core->m_onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) {
    if (TweenCore* core = Live())
        core->m_onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(TweenCallback callback) {
    if (TweenCore* core = Live())
        core->m_onStepComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(TweenCallback callback) {
    if (TweenCore* core = Live())
        core->m_onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnRewind(TweenCallback callback) {
    if (TweenCore* core = Live())
        core->m_onRewind = std::move(callback);
    return *this;
}

Tween Tween::OnKill(TweenCallback callback) {
    if (TweenCore* core = Live())
        core->m_onKill = std::move(callback);
    return *this;
}

// Nesting is checked here because TweenCore::Kill does not check it; the other controls below,
// except Pause, leave that test to the core.
void Tween::Kill(bool complete) {
    if (TweenCore* core = Live(); core && !core->IsNested())
        core->Kill(complete);
}

void Tween::Pause() {
    if (TweenCore* core = Live(); core && !core->IsNested())
        core->m_playing = false;
}

void Tween::Play() {
    if (TweenCore* core = Live())
        core->Play();
}

void Tween::PlayForward() {
    if (TweenCore* core = Live())
        core->PlayForward();
}

void Tween::PlayBackwards() {
    if (TweenCore* core = Live())
        core->PlayBackwards();
}

void Tween::Restart(bool includeDelay) {
    if (TweenCore* core = Live())
        core->Restart(includeDelay);
}

void Tween::Complete() {
    if (TweenCore* core = Live())
        core->Complete();
}

void Tween::Goto(float time, bool andPlay) {
    if (TweenCore* core = Live())
        core->Goto(time, andPlay);
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

// True during the delay as well, since m_playing is set from creation.
bool Tween::IsPlaying() const {
    const TweenCore* core = Live();
    return core && core->m_playing && !core->IsNested();
}

bool Tween::IsComplete() const {
    return m_core && m_core->m_complete;
}

bool Tween::IsBackwards() const {
    return m_core && m_core->m_backwards;
}

bool Tween::IsNested() const {
    return m_core && m_core->IsNested();
}

// With three loops of 2 seconds, the end reads 6 with loops and 2 without, because the final
// cursor stays at fraction 1 of the last loop.
float Tween::Elapsed(bool includeLoops) const {
    if (!m_core)
        return 0;
    return static_cast<float>(includeLoops ? m_core->m_time : m_core->LoopTime());
}

float Tween::Duration(bool includeLoops) const {
    if (!m_core)
        return 0;
    return includeLoops ? static_cast<float>(m_core->TotalDuration()) : m_core->m_duration;
}

int Tween::CompletedLoops() const {
    return m_core ? m_core->LoopsDone() : 0;
}

std::string Tween::id() const {
    return m_core ? m_core->m_id : std::string();
}

}  // namespace bopli
