#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/objects/ILevelChecked.h"

namespace bopli {

// A mirror that laser beams reflect on, turned by the trigger channel: every event with its
// key toggles it. A looping mirror swings between its start and max angles until paused; a
// plain one turns to its max angle, and back when toggled again.
class ObjectMirror : public Component, public ILevelChecked {
public:
    std::string m_key;
    float m_startAngle = 0;
    float m_maxAngle = -1;
    float m_rotateSpeed = 1;  // degrees per second
    bool m_loop = false;
    GameObject* m_mirror = nullptr;  // the turning part; its collider is tagged "mirror"
    bool m_state = false;
    Tween m_tween;  // made on the first turn

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnTrigger(std::string key, bool state);
    void Rotate();
    void RotateToTarget();
    void ResetAngle();
    void UpdateRotate();
    // (m_maxAngle - m_startAngle) / m_rotateSpeed seconds; a mirror turns only when positive.
    float TurningTime() const;

    void CheckFields(std::vector<std::string>& problems) const override;
    void TriggerKeys(std::vector<std::string>& raised,
                     std::vector<std::string>& heard) const override;

private:
    // Creates the turn to m_maxAngle, unless the mirror cannot turn.
    void CreateTween(bool loop);
};

}  // namespace bopli
