#pragma once

#include "engine/core/Component.h"

namespace bopli {

// A hint that shows while the ball stays in its area, once m_time seconds have passed since
// the level started.
class ObjectHint : public Component {
public:
    float m_time = 0;
    GameObject* m_anim = nullptr;  // the hint animation
    bool m_active = false;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    Routine Waiting();
};

}  // namespace bopli
