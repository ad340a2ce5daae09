#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"

namespace bopli {

class BoxCollider2D;
class Rigidbody2D;
class SkeletonAnimation;

// A walker: walks at m_speed and turns where its side rays meet a wall. Its side zone
// (ObjectMonsterMoveFlatChild) hurts the ball; the ball touching its solid body (reachable
// from above) kills it and is pushed up.
class ObjectMonsterMoveFlat : public Component {
public:
    static constexpr float kRayMargin = 0.5f;

    int m_healthReduce = 20;
    int m_forceTopMagnitude = 1000;
    float m_speed = 5;
    LayerMask m_wallLayer;
    // Set by the prefab.
    Rigidbody2D* m_rigidbody = nullptr;
    BoxCollider2D* m_collider = nullptr;  // its solid body
    GameObject* m_body = nullptr;
    SkeletonAnimation* m_animation = nullptr;
    Prefab m_effectDead;
    bool m_dead = false;
    int m_direction = 1;

    int GetDamage() const { return m_healthReduce; }
    bool IsDead() const { return m_dead; }
    void Move();

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace bopli
