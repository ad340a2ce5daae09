#pragma once

#include "engine/core/Component.h"
#include "game/objects/PathFollower.h"

namespace bopli {

// A flyer on a path that hurts the ball touching it; it cannot be killed.
class ObjectMonsterFly2 : public Component, public PathFollower {
public:
    int m_healthReduce = 20;

    void Fields(FieldVisitor& v) override;
    void Start() override { StartPath(transform()); }
    void OnDestroy() override { StopPath(); }
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace bopli
