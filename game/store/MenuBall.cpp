/*
 * Alternates between the idle loop and random gestures, driven by a one-shot timer and the
 * animation's completion event. The timer starts a gesture, OnComplete counts its loops, and
 * PlayNormal returns to idle and arms the timer again. Subclasses must fill m_animsHome and call
 * Subscribe, or a gesture would loop without end.
 */
#include "game/store/MenuBall.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"

namespace bopli {

void MenuBall::PlayNormal() {
    Play(kIdle);
    StartIdleTimer();
}

void MenuBall::OnDestroy() {
    Unsubscribe();
}

void MenuBall::Subscribe() {
    if (!m_ball || m_subscribed)
        return;
    m_ball->state().completeEvent.Add(this, &MenuBall::OnComplete);
    m_subscribed = m_ball;
}

void MenuBall::Unsubscribe() {
    // Uses the ball that was subscribed to, not m_ball, which may have been reassigned since; the
    // reference yields null when there is nothing to detach from.
    if (SkeletonAnimation* ball = m_subscribed.get())
        ball->state().completeEvent.Remove(this, &MenuBall::OnComplete);
    m_subscribed = {};
}

void MenuBall::StartIdleTimer() {
    // Stopping the previous timer keeps at most one pending, so gestures cannot overlap.
    StopRoutine(m_idleTimer);
    m_idleTimer = StartRoutine(IdleTimer());
}

void MenuBall::Play(const std::string& animation) {
    if (m_ball)
        m_ball->state().SetAnimation(0, animation, true);
}

Routine MenuBall::IdleTimer() {
    co_await WaitForSeconds{S_MAX_TIME_IDLE};
    m_count = 0;
    if (m_animsHome.empty())
        co_return;
    const int last = static_cast<int>(m_animsHome.size()) - 1;
    Play(m_animsHome[Random::Shared().Range(0, last)]);
}

void MenuBall::OnComplete(const TrackEntry& entry) {
    if (entry.name() == kIdle)
        return;
    // Gestures loop, so this fires once per pass: the first makes the count 1, the second reaches
    // 2 and ends the gesture.
    if (++m_count >= S_MAX_COUNT_ANIM)
        PlayNormal();
}

}  // namespace bopli
