#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/objects/ILevelChecked.h"

namespace bopli {

// A door key. The ball picks it up (the key hides, its effect plays, the key goes to the
// hub's list); when a key door with the same key asks for it (keyActiveEvent), the key leaves
// the list, reappears at the HUD's key icon and flies to the door, which it then opens
// through the trigger channel.
class ObjectKey : public Component, public ILevelChecked {
public:
    static constexpr float kFlightTime = 0.5f;

    std::string m_key;
    GameObject* m_effect = nullptr;  // the collect effect, a child of the key
    bool m_stop = false;
    bool m_active = false;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void OnActive(std::string key, Vector2 position);

    void TriggerKeys(std::vector<std::string>& raised,
                     std::vector<std::string>& heard) const override;
};

}  // namespace bopli
