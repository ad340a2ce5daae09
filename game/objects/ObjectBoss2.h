#pragma once

#include "game/objects/ObjectBoss.h"

namespace bopli {

// The second boss: one high jump towards the ball (at most 5 units) with a landing marker for
// its second half, facing the ball in the air; on landing it fires one bullet ("attack2",
// event "attackready") and is then stunned with its weak spot shown.
class ObjectBoss2 : public ObjectBoss {
public:
    static constexpr const char* ANIM_JUMP = "jump1";
    static constexpr const char* ANIM_ATTACK = "attack2";
    static constexpr const char* kEventAttackReady = "attackready";
    static constexpr float kJumpPower = 20;
    static constexpr float kAlertHeight = 3;  // the marker floats this much over the start y

    float m_bulletSpeed = 10;
    float m_timeJump = 4;
    Prefab m_bullet;                // builds a bullet aimed by the boss's muzzle
    GameObject* m_alert = nullptr;  // landing marker
    float m_targetX = 0;
    float m_basePosY = 0;
    bool m_jumping = false;

    Routine Jump();
    Routine WaitingAlert();
    Routine StartStun();
    void OnJumpComplete();
    void Fire();

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

protected:
    void StartAttack() override;
    void OnAnimComplete(const TrackEntry& entry) override;
    void OnAnimEvent(const TrackEntry& entry, const std::string& name) override;
};

}  // namespace bopli
