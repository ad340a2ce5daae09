/*
 * Keeps the finish shut until the reported count falls to zero, then opens it for a ball in the
 * approach area. The two conditions arrive as separate events in either order, so OnStarUpdate and
 * OnArea each test the other's flag before calling Open. Open starts the animation and a timer
 * that enables the hit box, and the ball entering that box ends the level through
 * GameController::Finish.
 */
#include "game/objects/ObjectHome.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

using LevelObjects::IsPlayer;
using LevelObjects::Show;

// Any count but 1 takes the plural, so 0 gives "0 stars missing". A target other than Ball is
// worded as stars.
std::string ObjectHome::ShutLabel(int missing, TargetType target) {
    const bool one = missing == 1;
    if (target == TargetType::Ball)
        return std::to_string(missing) + (one ? " ball to rescue" : " balls to rescue");
    return std::to_string(missing) + (one ? " star missing" : " stars missing");
}

void ObjectHome::Fields(FieldVisitor& v) {
    v.Field("m_finishPoint", m_finishPoint);
    v.Field("m_starIcon", m_starIcon);
    v.Field("m_ballIcon", m_ballIcon);
}

void ObjectHome::Awake() {
    Listen(GameController::updatePointEvent, this, &ObjectHome::OnStarUpdate);
    Listen(GameController::updateTargetEvent, this, &ObjectHome::OnTargetUpdate);
    Listen(GameController::activeBossEvent, this, &ObjectHome::OnActiveBoss);
    Listen(areaEvent, this, &ObjectHome::OnArea);
    if (m_animation)
        Listen(m_animation->state().completeEvent, this, &ObjectHome::OnOpenComplete);
    // The hit box stays off until WaitingActiveDoor enables it; otherwise the ball could finish by
    // touching a shut home.
    if (m_hitBox)
        m_hitBox->SetEnabled(false);
    if (m_textShut)
        m_textShut->gameObject().SetActive(false);
    m_stop = false;
    m_complete = false;
    m_area = false;
    m_opened = false;
    m_boss = false;
}

void ObjectHome::OnDestroy() {
    StopAllRoutines();
}

void ObjectHome::OnStarUpdate(int value) {
    m_remaining = value;
    if (m_textStar)
        m_textStar->text = std::to_string(value);
    // A later positive count changes the number shown but does not clear m_complete: a target once
    // met stays met.
    if (value > 0)
        return;
    m_complete = true;
    if (m_textShut)
        m_textShut->gameObject().SetActive(false);
    if (m_area)
        Open();
}

void ObjectHome::OnArea(bool status) {
    m_area = status;
    // m_opened keeps a ball that leaves the area and returns from replaying the opening.
    if (status && m_complete && !m_opened)
        Open();
}

void ObjectHome::Open() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_HOME_OPEN, 10, false,
                              transform().position().xy());
    m_opened = true;
    if (m_animation)
        m_animation->state().SetAnimation(0, kAnimationOpen, false);
    // The delay runs apart from the animation, so a home without m_animation still lets the ball
    // finish.
    StartRoutine(WaitingActiveDoor());
}

void ObjectHome::OnOpenComplete(const TrackEntry& trackEntry) {
    // Completions of other animations, such as the looping "open2", must not restart the loop.
    if (trackEntry.name() != kAnimationOpen)
        return;
    // One wheel sound, however often the home opens.
    if (!m_soundWheel)
        m_soundWheel = SoundManager::PlaySound3D(GameConstant::AUDIO_HOME_WHEEL, 10, true,
                                                 transform().position().xy());
    m_animation->state().SetAnimation(0, kAnimationOpen2, true);
}

Routine ObjectHome::WaitingActiveDoor() {
    co_await WaitForSeconds{kHitBoxDelay};
    if (m_hitBox)
        m_hitBox->SetEnabled(true);
}

void ObjectHome::OnTriggerEnter2D(Collider2D& other) {
    if (m_stop || !IsPlayer(other))
        return;
    // The wheel sound loops, so it has to be ended by hand.
    GameObject::Destroy(m_soundWheel.get());
    m_soundWheel = {};
    m_stop = true;
    GameController::Finish(m_finishPoint ? m_finishPoint->transform().position()
                                         : transform().position());
}

void ObjectHome::OnBump() {
    if (!shut() || m_boss || !m_textShut)
        return;
    m_textShut->text = ShutLabel(m_remaining, m_target);
    m_textShut->gameObject().SetActive(true);
    // Each bump restarts the full two seconds: after bumps at 0 s and 1.5 s the label hides at 3.5
    // s, where the first timer would have hidden it at 2 s.
    StopRoutine(m_hideShutLabel);
    m_hideShutLabel = StartRoutine(HideShutLabel());
}

Routine ObjectHome::HideShutLabel() {
    co_await WaitForSeconds{kShutLabelSeconds};
    if (m_textShut)
        m_textShut->gameObject().SetActive(false);
}

void ObjectHome::OnTargetUpdate(TargetType type) {
    m_target = type;
    Show(m_starIcon, false);
    Show(m_ballIcon, false);
    Show(type == TargetType::Ball ? m_ballIcon : m_starIcon, true);
}

// Once set here, m_boss also silences the label in OnBump.
void ObjectHome::OnActiveBoss(const Sprite*, bool) {
    m_boss = true;
    Show(m_starIcon, false);
    Show(m_ballIcon, false);
    if (m_textStar)
        m_textStar->gameObject().SetActive(false);
}

}  // namespace bopli
