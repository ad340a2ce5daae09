/*
 * Toggles the mirror's turning part each time its key is triggered. With m_loop the triggers start
 * and pause an endless swing between the two angles; without it they send the part to m_maxAngle
 * and back. Both modes use one tween, made on the first trigger that needs it and then kept.
 */
#include "game/objects/ObjectMirror.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectMirror::Fields(FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_startAngle", m_startAngle);
    v.Field("m_maxAngle", m_maxAngle);
    v.Field("m_rotateSpeed", m_rotateSpeed);
    v.Field("m_loop", m_loop);
    v.Field("m_mirror", m_mirror);
}

void ObjectMirror::Awake() {
    m_state = false;
    // The part must stand at m_startAngle before the first trigger, because the tween turns it
    // from where it is.
    UpdateRotate();
    Listen(GameController::triggerEvent, this, &ObjectMirror::OnTrigger);
}

void ObjectMirror::OnDestroy() {
    m_tween.Kill();
    if (m_mirror)
        LevelObjects::KillTweens(&m_mirror->transform());
}

// The state sent with the key is ignored: true followed by false switches the mirror on, then off,
// and so does true twice.
void ObjectMirror::OnTrigger(std::string key, bool) {
    if (key != m_key)
        return;
    const bool wasOn = m_state;
    m_state = !m_state;
    if (m_loop) {
        if (!wasOn)
            Rotate();
        else if (m_tween)
            m_tween.Pause();
    } else {
        if (!wasOn)
            RotateToTarget();
        else
            ResetAngle();
    }
}

void ObjectMirror::Rotate() {
    if (m_tween)
        m_tween.Play();
    else
        CreateTween(true);
}

void ObjectMirror::RotateToTarget() {
    if (m_tween)
        m_tween.PlayForward();
    else
        CreateTween(false);
}

void ObjectMirror::ResetAngle() {
    // The tween is played back, so a part caught halfway returns from there.
    if (m_tween)
        m_tween.PlayBackwards();
}

void ObjectMirror::UpdateRotate() {
    if (m_mirror)
        m_mirror->transform().SetLocalRotation(m_startAngle);
}

float ObjectMirror::TurningTime() const {
    // From 0 to 90 at speed 45 takes 2 s. The sign of the speed must match the direction: from 90
    // to 0 at 45 gives -2, which CreateTween refuses.
    return (m_maxAngle - m_startAngle) / m_rotateSpeed;
}

void ObjectMirror::CreateTween(bool loop) {
    const float time = TurningTime();
    // Written as a negation so that a NaN time, from equal angles and zero speed, is refused too.
    if (!m_mirror || !(time > 0))
        return;
    m_tween = Tweens::LocalRotate(m_mirror->transform(), m_maxAngle, time, RotateMode::Full)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false);
    if (loop)
        m_tween.SetLoops(-1, LoopType::Yoyo);
}

void ObjectMirror::CheckFields(std::vector<std::string>& problems) const {
    if (!m_mirror)
        problems.push_back("m_mirror: the mirror has no turning part");
    // Uses the same test as CreateTween, so a time reported here is one that would leave the
    // mirror still.
    if (const float time = TurningTime(); !(time > 0))
        problems.push_back(
            fmt::format("m_startAngle, m_maxAngle, m_rotateSpeed: the turning time (m_maxAngle - "
                        "m_startAngle) / m_rotateSpeed is {:g} s; it must be positive",
                        time));
}

void ObjectMirror::TriggerKeys(std::vector<std::string>&, std::vector<std::string>& heard) const {
    heard.push_back(m_key);
}

}  // namespace bopli
