#pragma once

#include "game/objects/MonsterShooter.h"

namespace bopli {

// A shooter that stays where it is: rests on "stand", fires one bullet per "attack" and hurts
// the ball that touches it. It cannot be killed.
class ObjectMonsterFire : public MonsterShooter {
public:
    static constexpr const char* kAnimationStand = "stand";

    int m_healthReducee = 20;
    float m_bulletForce = 200;

    void Fields(FieldVisitor& v) override;
    void OnTriggerEnter2D(Collider2D& other) override;

protected:
    const char* RestAnimation() const override { return kAnimationStand; }
    std::optional<float> BulletForce() const override { return m_bulletForce; }
};

}  // namespace bopli
