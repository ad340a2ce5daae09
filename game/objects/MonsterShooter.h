#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace bopli {

class SkeletonAnimation;
class TrackEntry;

// The shooting cycle of the shooting monsters: rest on the rest animation for m_timeShoot
// seconds, then "attack" once; its event "attackready" fires one bullet, and when "attack"
// completes the rest begins again, for the monster's whole life.
class MonsterShooter : public Component {
public:
    static constexpr const char* kAnimationAttack = "attack";
    static constexpr const char* kEventAttackReady = "attackready";

    float m_bulletSpeed = 5;
    float m_timeShoot = 2;
    int m_damage = 20;
    Prefab m_bullet;  // builds a bullet aimed by the monster's muzzle
    SkeletonAnimation* m_animation = nullptr;

    int GetDamage() const { return m_damage; }
    float GetBulletSpeed() const { return m_bulletSpeed; }

    // Copies the bullet under the monster's parent and starts its flight from the muzzle.
    void Shoot();
    // The same for any shooter (the second boss too); `force` replaces the force of the
    // bullet's point effector.
    static void FireBullet(GameObject& shooter, const Prefab& bullet, int damage, float speed,
                           std::optional<float> force = std::nullopt);
    Routine ScheduleShoot();

    void Start() override;

protected:
    // The animation it rests on between attacks.
    virtual const char* RestAnimation() const = 0;
    // The force the bullet's point effector gets, or none to keep the template's.
    virtual std::optional<float> BulletForce() const { return std::nullopt; }
    // Whether it still shoots.
    virtual bool Armed() const { return true; }

private:
    void OnComplete(const TrackEntry& entry);
    void OnEvent(const TrackEntry& entry, const std::string& name);
};

}  // namespace bopli
