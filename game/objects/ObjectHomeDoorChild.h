#pragma once

#include "engine/core/Component.h"

namespace bopli {

class ObjectHome;

// The home's door: the ball entering it bumps into the home (ObjectHome::OnBump), which says
// what is missing while it is shut.
class ObjectHomeDoorChild : public Component {
public:
    ObjectHome* m_home = nullptr;  // found on the parent when created

    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace bopli
