/*
 * Cycles a platform through Idle, Awake, Hide and Show. A load starts Fade, which waits, switches
 * the collider off and plays the vanishing animation. From there animation completions drive the
 * cycle: OnComplete starts Show after the off animation, and after the on animation either Fade
 * again or the return to Idle. m_loop makes that last choice, set when a load starts the cycle and
 * cleared when one leaves during the countdown.
 */
#include "game/objects/ObjectCloud.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameConstant.h"
#include "game/core/SoundManager.h"

namespace bopli {

namespace {
bool IsLoad(const Collider2D& collider) {
    const GameObject& object = collider.gameObject();
    return object.CompareTag(GameConstant::TAG_PLAYER) ||
           object.CompareTag(GameConstant::TAG_OBJECT_BOX);
}
}  // namespace

void ObjectCloud::Fields(FieldVisitor& v) {
    v.Field("m_timeShow", m_timeShow);
    v.Field("m_timeHide", m_timeHide);
}

void ObjectCloud::Start() {
    m_collider = gameObject().GetComponent<BoxCollider2D>();
    m_animation = gameObject().GetComponentInChildren<SkeletonAnimation>(true);
    m_state = State::Idle;
    // The state and the loop flag are set before the listener is added, so a completion can't meet
    // stale values.
    m_loop = false;
    if (m_animation)
        Listen(m_animation->state().completeEvent, this, &ObjectCloud::OnComplete);
    Play(kIdle, true);
}

void ObjectCloud::Play(const char* animation, bool loop) {
    if (m_animation)
        m_animation->state().SetAnimation(0, animation, loop);
}

void ObjectCloud::OnCollisionStay2D(const Collision2D& collision) {
    // Contact is reported again and again while it lasts, and only an idle cloud may start a
    // countdown.
    if (m_state != State::Idle)
        return;
    const Collider2D& other = *collision.collider;
    // A ball moving upwards doesn't count, while one at rest does, since its vertical speed of 0
    // passes the test. A box needs no such test.
    const bool ballLanding = other.gameObject().CompareTag(GameConstant::TAG_PLAYER) &&
                             collision.rigidbody && collision.rigidbody->velocity().y <= 0;
    if (!ballLanding && !other.gameObject().CompareTag(GameConstant::TAG_OBJECT_BOX))
        return;
    m_loop = true;
    Play(kHit, false);
    StartRoutine(Fade());
}

void ObjectCloud::OnCollisionExit2D(const Collision2D& collision) {
    // Only a load leaving during the countdown ends the repetition. An exit reported while the
    // cloud is hidden or coming back leaves m_loop as it was.
    if (m_state == State::Awake && IsLoad(*collision.collider))
        m_loop = false;
}

Routine ObjectCloud::Fade() {
    // The hit animation loops for the whole countdown, and OnComplete ignores its completions so
    // that they don't disturb the state.
    Play(kHit, true);
    m_state = State::Awake;
    co_await WaitForSeconds{m_timeShow};
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CLOUD_OUT, 5, false,
                              transform().position().xy());
    if (m_collider)
        m_collider->SetEnabled(false);
    // The state must be Hide when the off animation completes, because OnComplete picks the next
    // step from it.
    m_state = State::Hide;
    Play(kOff, false);
}

Routine ObjectCloud::Show() {
    // The wait starts when the off animation has ended, so the cloud is passable for that
    // animation's length plus m_timeHide.
    co_await WaitForSeconds{m_timeHide};
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CLOUD_IN, 5, false,
                              transform().position().xy());
    m_state = State::Show;
    // The cloud is solid again as soon as the on animation starts, but a contact can't start a
    // countdown until the state is back to Idle.
    if (m_collider)
        m_collider->SetEnabled(true);
    Play(kOn, false);
}

void ObjectCloud::OnComplete(const TrackEntry& entry) {
    if (entry.name() == kIdle || entry.name() == kHit)
        return;
    switch (m_state) {
        case State::Hide:
            StartRoutine(Show());
            break;
        case State::Show:
            // A set m_loop starts the next countdown without a new landing. Otherwise the cloud
            // goes idle and waits for a load.
            if (m_loop) {
                StartRoutine(Fade());
            } else {
                Play(kIdle, true);
                m_state = State::Idle;
            }
            break;
        default:
            Play(kIdle, true);
            break;
    }
}

}  // namespace bopli
