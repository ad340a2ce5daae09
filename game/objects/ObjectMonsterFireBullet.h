#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

namespace bopli {

class SkeletonAnimation;
class TrackEntry;

// A monster's bullet (tag "bullet"): flies in a straight line from its muzzle at its speed,
// however long the frames are, until it meets the ball (which it hurts), the ground, a wall
// or a box; there it bursts ("fx_enemi") and goes. Everything else it passes through.
class ObjectMonsterFireBullet : public Component {
public:
    static constexpr const char* kAnimationFlight = "bullet";
    static constexpr const char* kAnimationBurst = "fx_enemi";

    // Set by the shooter's template: the muzzle, and a point behind it that aims it.
    ObjectRef m_shootPoint;
    ObjectRef m_startShootPoint;
    SkeletonAnimation* m_animation = nullptr;

    bool m_dead = false;
    float m_startTime = 0;
    int m_damage = 0;
    float m_bulletSpeed = 0;
    Vector2 m_direction;  // the flight direction with its y negated
    Vector3 m_startPos;

    // Arms the bullet at the muzzle and starts its flight.
    void Init(int damage, float bulletSpeed);
    // A new straight flight from where it is now; `direction` has its y negated.
    void Reset(Vector2 direction);
    void StartDestroy();

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    void OnComplete(const TrackEntry& entry);
};

}  // namespace bopli
