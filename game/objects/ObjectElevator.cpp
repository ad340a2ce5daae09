/*
 * Moves a floor between two heights on trigger events. OnTrigger turns the event's state and
 * m_topToBot into Up or Down, and both call MoveFloor with the goal and the opposite end.
 * MoveFloor replaces the running tween and works out a duration that keeps the speed constant. The
 * two end positions come from m_height, so the floor's starting place and its runs agree.
 */
#include "game/objects/ObjectElevator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/objects/LevelObjects.h"

namespace bopli {

void ObjectElevator::Fields(FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_time", m_time);
    v.Field("m_height", m_height);
    v.Field("m_topToBot", m_topToBot);
    v.Field("m_floor", m_floor);
}

void ObjectElevator::Awake() {
    Listen(GameController::triggerEvent, this, &ObjectElevator::OnTrigger);
    // The off state matches the end where the floor is placed next, so a first event with state
    // false is ignored.
    m_state = false;
    // The level's set-up: the floor waits at the end that the off state selects.
    if (m_floor)
        m_floor->transform().SetLocalPosition(m_topToBot ? GetTopPos() : GetBotPos());
}

void ObjectElevator::OnDestroy() {
    if (m_floor)
        LevelObjects::KillTweens(&m_floor->transform());
}

Vector2 ObjectElevator::GetTopPos() const {
    // A height of 4 gives a run of 2.9 and a top at 3.4, with the bottom at 0.5. The floor's own x
    // is kept.
    return {m_floor ? m_floor->transform().localPosition().x : 0, GetDistanceMove() + MIN_Y};
}

Vector2 ObjectElevator::GetBotPos() const {
    return {m_floor ? m_floor->transform().localPosition().x : 0, MIN_Y};
}

void ObjectElevator::OnTrigger(std::string key, bool state) {
    // An event that repeats the current state doesn't restart the run or its sound.
    if (key != m_key || state == m_state)
        return;
    m_state = state;
    // With m_topToBot false, on means up and off means down. With it true the two are swapped.
    if (state != m_topToBot)
        Up();
    else
        Down();
}

void ObjectElevator::Down() {
    MoveFloor(MIN_Y, GetTopPos().y);
}

void ObjectElevator::Up() {
    MoveFloor(GetTopPos().y, MIN_Y);
    // Must follow MoveFloor, which starts the loop. The sound is then attached to the floor's
    // origin and travels with it.
    if (GameObject* sound = m_sound.get(); sound && m_floor) {
        sound->transform().SetParent(&m_floor->transform(), false);
        sound->transform().SetLocalPosition({0, 0, 0});
    }
}

// To `y`, at the speed of a full run: the time left of a run from `fromOtherEnd`.
void ObjectElevator::MoveFloor(float y, float fromOtherEnd) {
    if (!m_floor)
        return;
    Transform& floor = m_floor->transform();
    LevelObjects::StartLoop(m_sound, GameConstant::AUDIO_OBJECT_ELEVATOR, kSoundDistance,
                            floor.position().xy());
    // Stopped before the height is measured, so that two tweens don't move the floor at once.
    LevelObjects::KillTweens(&floor);
    // With a height of 4 and a time of 4 the speed is 0.725. A floor sent down 1 second after
    // leaving the bottom is at 1.225, which is 2.175 below the top or 3 seconds of a run, so 4 - 3
    // = 1 second remains.
    const float speed = GetDistanceMove() / m_time;
    const float time = m_time - std::abs(floor.localPosition().y - fromOtherEnd) / speed;
    // Linear easing is needed for the duration to match the distance at a constant speed.
    Tweens::LocalMoveY(floor, y, time).SetEase(Ease::Linear).OnComplete([this] {
        LevelObjects::StopSound(m_sound);
    });
}

void ObjectElevator::CheckFields(std::vector<std::string>& problems) const {
    if (!m_floor)
        problems.push_back("m_floor: the elevator has no floor");
    // MoveFloor divides by the time and by the speed, so a time of 0 or a height of exactly 1.1
    // would divide by zero.
    if (m_time <= 0)
        problems.push_back("m_time: must be positive");
    if (GetDistanceMove() <= 0)
        problems.push_back("m_height: must be more than 1.1, the floor's own room");
}

void ObjectElevator::TriggerKeys(std::vector<std::string>&, std::vector<std::string>& heard) const {
    heard.push_back(m_key);
}

}  // namespace bopli
