#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/gameplay/Rider.h"

namespace bopli {

class Rigidbody2D;

// A monster on the ground (tag "monster-move-ground") pushed towards the ball at every
// physics step. The ball touching it loses m_healthReduce at once and again after every
// m_timeWaitToHit seconds it stays. It rides carriers, is teleported and presses plates.
class ObjectMonsterFollow : public Component, public IRider {
public:
    int m_force = 80;
    int m_healthReduce = 20;
    float m_timeWaitToHit = 1;
    RiderHome m_home;  // `parent` and `m_scale`
    Rigidbody2D* m_body = nullptr;
    ObjectRef m_player;
    RoutineId m_timer = 0;

    const RiderHome& home() const override { return m_home; }
    void Reset() override { m_home.Restore(transform()); }
    Routine ReduceHealth();

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace bopli
