#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "game/gameplay/Rider.h"

namespace bopli {

class CharacterController2D;
class SkeletonAnimation;

// The character of the ball: its skin, its hurt and death reactions, the revive at a save
// point, the magnet, the finish sequence and the dust puffs where it meets the ground.
// Movement is CharacterController2D's; this only stops, locks and unlocks it. It rides
// carriers as the rider of the "Player" tag.
class Player : public Component, public IRider {
public:
    static constexpr float kSoundDistance = 5;
    static constexpr float kHurtTime = 2;       // seconds of the hurt look
    static constexpr float kRestartDelay = 1;   // from the death effect's end
    static constexpr float kResumeDelay = 1;    // from the placing at a save point
    static constexpr float kFinishTime = 0.5f;  // the move and turn, then the shrink
    static constexpr float kPuffDrop = 0.15f;   // the puff sits this far below its point

    RiderHome m_home;  // the home parent and local scale, stored at start
    CharacterController2D* m_controller = nullptr;
    SkeletonAnimation* m_skeletonAnimation = nullptr;
    Prefab m_effectDead;  // holds an EffectDead
    Prefab m_effectJum;   // holds an EffectJump
    GameObject* m_magnet = nullptr;
    RoutineId m_hurtTimer = 0;

    // The position of the ball of the scene (the object tagged "Player"), if there is one:
    // what the position waits of an input timeline compare.
    static std::optional<Vector2> PositionIn(const Scene& scene);

    const RiderHome& home() const override { return m_home; }
    // Back from a carrier: the home parent, the scale and the interpolation again, and the
    // left/right commands reach the ball.
    void Reset() override;
    void LockMove();

    void OnChangeSkin(int oldSkin, int skin);
    void OnActiveMagnet();
    void OnHurt(bool isDead);
    void OnDead();
    void OnResetSavePoint(std::optional<Vector2> position);
    void OnFinish(Vector2 finishPoint);
    void OnExit();

    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

private:
    void Init();
    void ApplySkin(int skin);
    void PlayIdle();
    void ShowGraphic(bool shown);
    void PlaySound(const char* clip) const;
    GameObject* ParentObject() const;
    void PuffAtGround(const Collision2D& collision);
    Routine HurtTimer();
    Routine RestartAfterDeath();
    Routine ResumeAfterRevive();
};

}  // namespace bopli
