#pragma once

#include "engine/core/Component.h"

namespace bopli {

class BoxCollider2D;
class SizedSprite;

// A strip of spikes: its two halves (ObjectFlaxChild triggers) hurt the ball that enters
// them, and their area effectors push whatever is on them off to the sides.
class ObjectFlax : public Component {
public:
    int m_healthReduce = 20;
    float m_width = 5;
    int m_forceMagnitude = 10000;
    // Set by the prefab.
    BoxCollider2D* m_left = nullptr;
    BoxCollider2D* m_right = nullptr;
    SizedSprite* m_item = nullptr;

    int GetDamage() const { return m_healthReduce; }
    // Lays the halves and the spikes out over m_width.
    void ResizeWidth();
    // Gives both halves' effectors m_forceMagnitude.
    void UpdateForce();

    void Fields(FieldVisitor& v) override;
    // The strip takes the width and force its level gave it.
    void Awake() override;
};

}  // namespace bopli
