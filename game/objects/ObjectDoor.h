#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Renderer.h"
#include "game/objects/ILevelChecked.h"

namespace bopli {

class BoxCollider2D;

// A sliding door: every trigger event with its key toggles it. It slides up by m_distance to
// open (its picture vanishing into the frame through the mask) and then stops blocking; it
// blocks at once when it starts closing. A move reversed half-way takes the full m_time.
class ObjectDoor : public Component, public ILevelChecked {
public:
    static constexpr float kSoundDistance = 10;

    std::string m_key;
    float m_time = 1;
    float m_distance = 4;
    bool m_isOpen = false;
    SpriteMaskInteraction m_maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    GameObject* m_door = nullptr;         // the sliding part
    BoxCollider2D* m_collider = nullptr;  // blocks the way unless fully open
    Renderer* m_sprite = nullptr;         // the door's picture
    Vector2 m_starPos;                    // the closed local position (y is used)
    bool m_state = false;                 // open or opening
    ObjectRef m_sound;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnTrigger(std::string key, bool state);
    void Open();
    void Close();
    // The level's set-up: the mask interaction, and the door placed open or closed by
    // m_isOpen.
    void UpdateState();

    void CheckFields(std::vector<std::string>& problems) const override;
    void TriggerKeys(std::vector<std::string>& raised,
                     std::vector<std::string>& heard) const override;

private:
    void Slide(float y, bool disableAtEnd);
};

}  // namespace bopli
