#pragma once

#include "engine/core/Scene.h"
#include "game/objects/MonsterShooter.h"
#include "game/objects/PathFollower.h"

namespace bopli {

class Collider2D;
class Effector2D;

// A flyer on a path that shoots like ObjectMonsterFire, resting on "idle", and hurts the
// ball touching it; the ball landing on its weak spot (ObjectMonsterFly3Child) kills it at
// once, whatever it was doing. Bullets already fired fly on.
class ObjectMonsterFly3 : public MonsterShooter, public PathFollower {
public:
    static constexpr const char* kAnimationIdle = "idle";

    int m_healthReduce = 20;
    GameObject* m_body = nullptr;
    Prefab m_effectDead;
    bool m_dead = false;
    // Set by the prefab.
    Effector2D* m_effector = nullptr;
    Collider2D* m_collider = nullptr;

    bool IsDead() const { return m_dead; }
    void Dead();
    // Leaves the death effect and removes the monster now.
    void PlayDead();

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D& other) override;

protected:
    const char* RestAnimation() const override { return kAnimationIdle; }
    bool Armed() const override { return !m_dead; }
};

}  // namespace bopli
