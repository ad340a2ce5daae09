/*
 * Moves a platform along a list of points, forwards when its trigger turns on and backwards when
 * it turns off. One tween is built on the first Move and kept in m_tween. Later events only change
 * its direction, so a reversal in mid-run goes back along the same path from where the platform
 * is.
 */
#include "game/objects/ObjectElevatorPath.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectElevatorPath::Fields(FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_path", m_path);
}

void ObjectElevatorPath::Awake() {
    Listen(GameController::triggerEvent, this, &ObjectElevatorPath::OnTrigger);
    m_state = false;
}

void ObjectElevatorPath::Start() {
    // The tween's path leaves out the first point, so the platform has to stand there before the
    // first Move.
    if (!m_path.empty())
        transform().SetPosition(m_path.front());
}

void ObjectElevatorPath::OnDestroy() {
    m_tween.Kill();
    LevelObjects::KillTweens(&transform());
}

void ObjectElevatorPath::OnTrigger(std::string key, bool state) {
    // A repeated state is dropped, so only a change between on and off turns the platform round.
    if (key != m_key || state == m_state)
        return;
    m_state = state;
    if (state)
        Move();
    else
        MoveInvert();
}

void ObjectElevatorPath::Move() {
    if (m_tween) {
        m_tween.PlayForward();
        return;
    }
    // A path needs a start and at least one goal. With fewer points no tween is made, and
    // MoveInvert then does nothing either.
    if (m_path.size() < 2)
        return;
    // From the first point, where it waits, through the others.
    std::vector<Vector3> waypoints(m_path.begin() + 1, m_path.end());
    // Turning auto-kill off keeps the finished tween usable, so PlayBackwards still works after
    // the platform has arrived.
    m_tween = Tweens::Path(transform(), std::move(waypoints), m_moveTime)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false);
}

void ObjectElevatorPath::MoveInvert() {
    if (m_tween)
        m_tween.PlayBackwards();
}

void ObjectElevatorPath::UpdatePath(Vector3 value, int index) {
    // An index outside the path is ignored. The tween has its own copy of the points, so a change
    // made after the first Move doesn't alter its route.
    if (index >= 0 && index < static_cast<int>(m_path.size()))
        m_path[index] = value;
}

void ObjectElevatorPath::TriggerKeys(std::vector<std::string>&,
                                     std::vector<std::string>& heard) const {
    heard.push_back(m_key);
}

}  // namespace bopli
