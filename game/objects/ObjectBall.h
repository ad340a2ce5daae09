#pragma once

#include "engine/core/Component.h"

namespace bopli {

class BoxCollider2D;
class Effector2D;
class SkeletonAnimation;
class TrackEntry;

// A trapped ball calling for help: the first collider to enter its trigger frees it, which
// counts one unit of the level's target; the trap then breaks and goes.
class ObjectBall : public Component {
public:
    static constexpr const char* kAnimationHelp = "help";
    static constexpr const char* kAnimationHit = "hit";
    static constexpr float kRemoveAfter = 3.533f;

    // Set by the prefab.
    BoxCollider2D* m_body = nullptr;  // the trap's body
    BoxCollider2D* m_top = nullptr;   // the trap's top
    Effector2D* m_effector = nullptr;
    SkeletonAnimation* m_animation = nullptr;
    bool m_dead = false;

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    void OnHelpComplete(const TrackEntry& entry);
    void CallForHelp();
    Routine RemoveLater();
};

}  // namespace bopli
