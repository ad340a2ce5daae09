#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/objects/ILevelChecked.h"

namespace bopli {

// An elevator: its floor moves between the bottom (local y MIN_Y) and the top of the shaft
// at a constant speed, to the end that a new trigger state selects. A run reversed half-way
// takes only the time for the distance back.
class ObjectElevator : public Component, public ILevelChecked {
public:
    static constexpr float MIN_Y = 0.5f;
    static constexpr float kFloorGap = 1.1f;  // m_height minus the run
    static constexpr float kSoundDistance = 10;

    std::string m_key;
    float m_time = 4;  // a full run
    float m_height = 4;
    bool m_topToBot = false;        // the on state selects the bottom
    GameObject* m_floor = nullptr;  // carries an ObjectElevatorFloor
    bool m_state = false;
    ObjectRef m_sound;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnTrigger(std::string key, bool state);
    void Up();
    void Down();

    float GetDistanceMove() const { return m_height - kFloorGap; }
    float GetHeight() const { return m_height; }
    bool IsTop() const { return m_topToBot; }
    Vector2 GetTopPos() const;
    Vector2 GetBotPos() const;

    void CheckFields(std::vector<std::string>& problems) const override;
    void TriggerKeys(std::vector<std::string>& raised,
                     std::vector<std::string>& heard) const override;

private:
    void MoveFloor(float y, float fromOtherEnd);
};

}  // namespace bopli
