#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace bopli {

// A level coin. The ball collects it by touching it; once the ball's magnet area has touched
// it, it flies a tenth of the remaining way to that area every frame.
class ObjectCoin : public Component {
public:
    static constexpr float kApproach = 0.1f;

    GameObject* m_effect = nullptr;  // the collect effect, inside a holder node of the coin
    bool m_stop = false;
    ObjectRef m_target;  // the magnet area it flies to

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void OnActive(bool active);
};

}  // namespace bopli
