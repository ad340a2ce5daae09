#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bopli {

class PhysicsWorld;

// Pushes dynamic bodies while their solid colliders overlap one of the trigger colliders
// of this object and lie on a layer in colliderMask. Forces act at the centre of mass.
class Effector2D : public Component {
public:
    uint32_t colliderMask() const { return m_colliderMask; }
    void SetColliderMask(uint32_t mask) { m_colliderMask = mask; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The force on one body inside, for this step.
    virtual Vector2 ForceOn(const b2Body& body) const = 0;
    // The world it is registered with while enabled.
    PhysicsWorld* world() const { return m_world; }

private:
    friend class PhysicsWorld;
    void Apply();

    uint32_t m_colliderMask = ~0u;
    PhysicsWorld* m_world = nullptr;
};

}  // namespace bopli
