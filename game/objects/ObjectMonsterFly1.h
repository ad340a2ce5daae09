#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "game/objects/PathFollower.h"

namespace bopli {

class Collider2D;
class Effector2D;
class SkeletonAnimation;

// A flyer on a path that hurts the ball touching it; the ball landing on its weak spot
// (ObjectMonsterFly1Child) kills it: it stops, plays "dead", and then leaves its death effect.
class ObjectMonsterFly1 : public Component, public PathFollower {
public:
    int m_healthReduce = 20;
    GameObject* m_body = nullptr;  // hidden on death
    Prefab m_effectDead;
    bool m_dead = false;
    // Set by the prefab.
    SkeletonAnimation* m_animation = nullptr;
    Effector2D* m_effector = nullptr;
    Collider2D* m_collider = nullptr;

    bool IsDead() const { return m_dead; }
    void Dead();

    void Fields(FieldVisitor& v) override;
    void Start() override { StartPath(transform()); }
    void OnDestroy() override { StopPath(); }
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace bopli
