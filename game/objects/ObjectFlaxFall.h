#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"

namespace bopli {

class BoxCollider2D;
class Rigidbody2D;

// A spike hanging over a gap: when the ball enters the column below it, it falls after
// m_timeDelay seconds. Its tip (ObjectFlaxFallChild) breaks on the first thing it meets.
class ObjectFlaxFall : public Component {
public:
    int m_healthReduce = 20;
    float m_timeDelay = 0;
    LayerMask m_layerGround;
    // Set by the prefab.
    Rigidbody2D* m_bodyRigid = nullptr;  // kinematic until it falls
    BoxCollider2D* m_bodyBox = nullptr;  // the trigger column below the spike
    GameObject* m_bodyRender = nullptr;
    bool m_fall = false;

    int GetDamage() const { return m_healthReduce; }
    bool IsFall() const { return m_fall; }

    void Fields(FieldVisitor& v) override;
    // Reaches the column down to the ground below, if a ray finds any.
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    Routine DelayFall();
};

}  // namespace bopli
