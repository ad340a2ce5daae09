#pragma once

#include "engine/core/Component.h"

namespace bopli {

// What stars and treasure keys share: each announces a star target when it starts, and the
// ball collects it once ("collect-item", the collect effect), after which it is removed.
class StarPickup : public Component {
public:
    GameObject* m_effect = nullptr;  // the collect effect, a child of the pickup
    bool m_stop = false;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

protected:
    // Reports the pickup to the hub.
    virtual void Collected() = 0;
};

}  // namespace bopli
