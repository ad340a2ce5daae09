#pragma once

#include "engine/core/Component.h"

namespace bopli {

class ObjectFlax;

// One half of a spike strip: the ball entering it is hurt by the strip's damage.
class ObjectFlaxChild : public Component {
public:
    ObjectFlax* m_flax = nullptr;  // found on the parent when created

    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace bopli
