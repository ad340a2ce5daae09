#pragma once

#include "engine/core/Component.h"

namespace bopli {

// A spiked pillar: hurts the ball each time it enters its trigger.
class ObjecPillar : public Component {
public:
    int m_healthReduce = 20;

    int GetDamage() const { return m_healthReduce; }

    void Fields(FieldVisitor& v) override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace bopli
