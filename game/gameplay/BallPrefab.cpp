/*
 * Assembles the player ball and its two effects in code from loaded assets. BuildBall reads
 * BallAssets::Shared(), adds the physics and skeleton components, then connects them to the
 * controller and Player through plain pointers. The effects are handed over as prefabs, functions
 * that build a new object each time they are called. The shared assets must be loaded before the
 * first ball is built.
 */
#include "game/gameplay/BallPrefab.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/BallAssets.h"
#include "game/core/GameConstant.h"
#include "game/gameplay/CharacterController2D.h"
#include "game/gameplay/EffectDead.h"
#include "game/gameplay/EffectJump.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/Player.h"

namespace bopli {

namespace {
constexpr float kMagnetRadius = 3;

// The returned function keeps the name as a bare pointer, so it must be a string literal or live
// as long as the prefab. The skeleton data is shared by all effects it builds and must not be
// null, since its animations are read on each build.
template <typename Effect>
Prefab EffectPrefab(const char* name, std::shared_ptr<const SkeletonData> data) {
    return [name, data = std::move(data)](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& effect = scene.CreateObject(name, parent);
        auto& animation = effect.AddComponent<SkeletonAnimation>(data);
        // Without this test, front() on an empty list would be undefined; such an effect is built
        // with no animation started. The false means the animation does not loop.
        if (!data->animations().empty())
            animation.state().SetAnimation(0, data->animations().front().name, false);
        effect.AddComponent<Effect>();
        return effect;
    };
}

// The area is a trigger, so it reports overlaps without pushing anything. It starts inactive and
// has to be switched on through Player's m_magnet.
GameObject& BuildMagnet(Scene& scene, GameObject& ball) {
    GameObject& magnet = scene.CreateObject("Magnet", &ball);
    magnet.SetTag(GameConstant::TAG_MAGNET);
    magnet.SetLayer(Layers::Player);
    auto& area = magnet.AddComponent<CircleCollider2D>();
    area.SetRadius(kMagnetRadius);
    area.SetIsTrigger(true);
    magnet.SetActive(false);
    return magnet;
}
}  // namespace

Prefab EffectDeadPrefab(std::shared_ptr<const SkeletonData> data) {
    return EffectPrefab<EffectDead>("EffectDead", std::move(data));
}

Prefab EffectJumpPrefab(std::shared_ptr<const SkeletonData> data) {
    return EffectPrefab<EffectJump>("EffectJump", std::move(data));
}

GameObject& BuildBall(Scene& scene, GameObject* parent) {
    const BallAssets& assets = BallAssets::Shared();
    const BallTuning& tuning = assets.tuning;
    GameObject& ball = scene.CreateObject("Ball", parent);
    ball.SetTag(GameConstant::TAG_PLAYER);
    ball.SetLayer(Layers::Player);

    auto& body = ball.AddComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Dynamic);
    // Interpolation smooths the drawn position between physics steps, which matters because the
    // camera follows this object's transform each frame.
    body.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    body.SetMass(tuning.mass);
    body.SetGravityScale(tuning.gravityScale);
    body.SetDrag(tuning.linearDrag);
    body.SetAngularDrag(tuning.angularDrag);

    auto& collider = ball.AddComponent<CircleCollider2D>();
    collider.SetRadius(tuning.radius);
    collider.SetFriction(tuning.friction);
    collider.SetBounciness(tuning.bounciness);

    auto& skeleton = ball.AddComponent<SkeletonAnimation>(assets.ball);

    // The controller and Player get pointers to components of this same ball, so those components
    // have to be added before this point.
    auto& controller = ball.AddComponent<CharacterController2D>();
    controller.m_torque = tuning.m_torque;
    controller.m_maxVelocity = tuning.m_maxVelocity;
    controller.m_jumpForce = tuning.m_jumpForce;
    controller.m_maxForceVelocityY = tuning.m_maxForceVelocityY;
    controller.m_groundLayer = LayerMask::Of(Layers::Ground);
    controller.m_physicLayer = LayerMask::Of(Layers::Physic);
    controller.m_collider = &collider;
    controller.m_rigidbody2D = &body;

    auto& player = ball.AddComponent<Player>();
    player.m_controller = &controller;
    player.m_skeletonAnimation = &skeleton;
    // Each ball gets its own prefabs, but they share the loaded skeleton data through the shared
    // pointers.
    player.m_effectDead = EffectDeadPrefab(assets.effectDead);
    player.m_effectJum = EffectJumpPrefab(assets.effectJump);
    player.m_magnet = &BuildMagnet(scene, ball);
    return ball;
}

}  // namespace bopli
