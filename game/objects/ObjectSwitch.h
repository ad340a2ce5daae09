#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/objects/ILevelChecked.h"

namespace bopli {

// A lever: an arm on a hinge that the ball pushes over. Levers with the same sync key move
// together, copying the master lever (the one the ball touched last) every frame; only the
// master raises its keys on the trigger channel, in order, when its lever flips.
class ObjectSwitch : public Component, public ILevelChecked {
public:
    static constexpr float kSoundDistance = 5;
    static constexpr float kOnAngle = 45;    // the arm at or below this turns the lever on
    static constexpr float kOffAngle = 315;  // at or above this, off
    static constexpr float kSwing = 80;      // the arm's travel between its limits

    // The master's arm pose (local position, local rotation angles), sync key and state.
    static inline Event<Vector3, Vector3, std::string, bool> s_syncTransformEvent;
    // Names the new master lever.
    static inline Event<GameObject*> s_masterEvent;

    std::vector<std::string> m_keys;
    std::string m_syncKey = "SYNC-KEY-1";
    bool m_invert = false;
    GameObject* m_switchJoin = nullptr;  // the arm, on a hinge with angle limits
    GameObject* m_switchIcon = nullptr;  // copies the arm's angle
    bool m_on = false;
    bool m_master = false;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void OnMaster(GameObject* other);
    void OnSyncTransform(Vector3 position, Vector3 rotation, std::string key, bool state);
    // Sets the arm off, with limits that let the ball push it over to on.
    void InitDirection();

    void CheckFields(std::vector<std::string>& problems) const override;
    void TriggerKeys(std::vector<std::string>& raised,
                     std::vector<std::string>& heard) const override;

private:
    void RaiseKeys();
};

}  // namespace bopli
