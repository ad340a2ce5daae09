#pragma once

#include "engine/core/Component.h"

namespace bopli {

// The home's approach area: reports the ball entering and leaving it on ObjectHome::areaEvent.
class ObjectHomeChild : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace bopli
