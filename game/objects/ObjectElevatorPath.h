#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/objects/Carrier.h"
#include "game/objects/ILevelChecked.h"

namespace bopli {

// A platform that travels a path of world points: forwards when its key turns true,
// backwards when it turns false, carrying whoever stands on it.
class ObjectElevatorPath : public Carrier, public ILevelChecked {
public:
    std::string m_key;
    float m_moveTime = 4;
    std::vector<Vector3> m_path;  // world points
    bool m_state = false;
    Tween m_tween;  // made on the first move

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnTrigger(std::string key, bool state);
    void Move();
    void MoveInvert();
    const std::vector<Vector3>& GetPath() const { return m_path; }
    void UpdatePath(Vector3 value, int index);

    void TriggerKeys(std::vector<std::string>& raised,
                     std::vector<std::string>& heard) const override;
};

}  // namespace bopli
