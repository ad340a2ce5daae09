#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/objects/ILevelChecked.h"

namespace bopli {

class BoxCollider2D;

// A key door. The ball holding its key and standing in its trigger asks once for the key
// (GameController::ActiveKey); the key flies in and raises it on the trigger channel, and
// the door opens for good: its halves slide apart and stop blocking.
class ObjectDoorKey : public Component, public ILevelChecked {
public:
    static constexpr float kSoundDistance = 10;
    static constexpr float kOpenTime = 0.5f;
    static constexpr float kOpenY = 2.3f;  // the halves' local heights when open, up and down

    std::string m_key;
    GameObject* m_top = nullptr;
    GameObject* m_bot = nullptr;
    BoxCollider2D* m_topCollider = nullptr;
    BoxCollider2D* m_botCollider = nullptr;
    bool m_stop = false;                  // opened
    bool m_trigger = false;               // has asked for its key
    BoxCollider2D* m_collider = nullptr;  // its own, found at start
    ObjectRef m_sound;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerStay2D(Collider2D& other) override;

    void OnOpen(std::string key, bool state);

    void CheckFields(std::vector<std::string>& problems) const override;
    void TriggerKeys(std::vector<std::string>& raised,
                     std::vector<std::string>& heard) const override;
};

}  // namespace bopli
