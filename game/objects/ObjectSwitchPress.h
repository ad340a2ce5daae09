#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/objects/ILevelChecked.h"

namespace bopli {

// A pressure plate: down while the ball, a box or a walking monster stands on it. The first
// presser to arrive raises its key true, the last to leave raises it false.
class ObjectSwitchPress : public Component, public ILevelChecked {
public:
    static constexpr float kSoundDistance = 5;
    static constexpr float kMoveTime = 0.2f;

    std::string m_key;
    GameObject* m_button = nullptr;  // the plate that sinks
    bool m_on = false;
    // Who stands on it; only compared, never followed.
    std::vector<const Collider2D*> m_colliders;
    float m_posY = 0;  // the plate's local y at rest

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    void CheckFields(std::vector<std::string>& problems) const override;
    void TriggerKeys(std::vector<std::string>& raised,
                     std::vector<std::string>& heard) const override;

private:
    void MoveButton(float y);
};

}  // namespace bopli
