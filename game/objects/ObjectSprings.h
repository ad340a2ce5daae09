#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace bopli {

class SkeletonAnimation;

// A spring that throws the ball along its own up when the ball enters its trigger. While
// the ball touches any spring, no other spring throws it: all springs share one touch flag
// through m_triggerEvent.
class ObjectSprings : public Component {
public:
    static constexpr const char* kAnimation = "animation";

    // A spring is being touched by the ball (true) or no longer (false).
    static inline Event<bool> m_triggerEvent;

    float m_force = 4500;
    SkeletonAnimation* m_animator = nullptr;  // set by the prefab
    bool m_collid = false;

    void OnTrigger(bool status) { m_collid = status; }

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace bopli
