#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "game/core/BoostItem.h"

namespace bopli {

class Collider2D;
class SkeletonAnimation;
struct Sprite;
class TrackEntry;

// What both bosses share: the fight's set-up, the boosts, contact damage, hits on the weak spot
// and the death. The fight starts on ready-play (the boost panel closed); the attack cycle is
// the subclass's. The ball finishing or dying freezes the boss standing for good.
class ObjectBoss : public Component {
public:
    static constexpr const char* ANIM_IDLE = "stand";
    static constexpr const char* ANIM_STUN = "stun";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* ANIM_HIT = "hit";
    static constexpr float kOpeningPause = 2;
    static constexpr float kPauseBeforeJump = 1;
    static constexpr float kMaxStep = 5;        // the most a jump closes on the ball
    static constexpr float kEffectRise = 0.7f;  // the death effect sits this much higher

    int m_healthPoint = 100;
    int m_damage = 50;
    int m_hitDamage = 20;
    float m_timeStun = 5;
    BoostDamageItem m_itemDamage;
    BoostHealthItem m_itemHealth;
    // Set by the prefab.
    SkeletonAnimation* m_animation = nullptr;
    GameObject* m_effectStun = nullptr;  // also the weak spot
    const Sprite* m_avatar = nullptr;
    Collider2D* m_collider = nullptr;
    Prefab m_effectDead;
    GameObject* m_ball = nullptr;
    bool m_dead = false;
    bool m_frozen = false;  // the ball finished or died: the fight is over

    bool IsDead() const { return m_dead; }
    void Hurt();
    void Dead();
    void OnDead();

    void OnReady();
    void OnUseBoostItem(BoostItem* item);
    void OnReadyPlay();
    void OnFinish();

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

protected:
    // Starts the attack cycle: after the opening pause and after each hit.
    virtual void StartAttack() = 0;
    virtual void OnAnimComplete(const TrackEntry& entry);
    virtual void OnAnimEvent(const TrackEntry&, const std::string&) {}

    void Init();
    Routine StartBoss();
    void SetAnimation(const char* name, bool loop);
    void ShowWeakSpot(bool show);
    // The ball's x relative to the boss's, at most kMaxStep either way.
    float StepTowardsBall() const;
};

}  // namespace bopli
