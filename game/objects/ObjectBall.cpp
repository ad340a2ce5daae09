/*
 * Plays a trapped ball's call for help until something frees it. Each completed loop of the help
 * animation repeats the call, and the first trigger entry switches off the trap's parts, scores
 * one point and starts the timed removal.
 */
#include "game/objects/ObjectBall.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"

namespace bopli {

void ObjectBall::Start() {
    GameController::UpdateTarget(TargetType::Ball);
    m_dead = false;
    CallForHelp();
    if (m_animation) {
        m_animation->state().SetAnimation(0, kAnimationHelp, true);
        Listen(m_animation->state().completeEvent, this, &ObjectBall::OnHelpComplete);
    }
}

void ObjectBall::CallForHelp() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_BALL_HELP, 10, false,
                              transform().position().xy());
}

void ObjectBall::OnHelpComplete(const TrackEntry& entry) {
    // Once the hit animation has replaced the help one, its completion must not sound another
    // call.
    if (entry.name() == kAnimationHelp)
        CallForHelp();
}

void ObjectBall::OnTriggerEnter2D(Collider2D&) {
    // The object stays for kRemoveAfter seconds after being freed; this keeps later entries in
    // that time from scoring again.
    if (m_dead)
        return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SAVE_BALL, 5, false,
                              transform().position().xy());
    m_dead = true;
    // This hides the body's whole object, while the top and the effector below are only disabled
    // as components.
    if (m_body)
        m_body->gameObject().SetActive(false);
    if (m_top)
        m_top->SetEnabled(false);
    if (m_effector)
        m_effector->SetEnabled(false);
    GameController::UpdatePoint(1);
    if (m_animation)
        m_animation->state().SetAnimation(0, kAnimationHit, false);
    StartRoutine(RemoveLater());
}

Routine ObjectBall::RemoveLater() {
    co_await WaitForSeconds{kRemoveAfter};
    GameObject::Destroy(&gameObject());
}

}  // namespace bopli
