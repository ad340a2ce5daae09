#pragma once

#include <memory>

#include "engine/core/Scene.h"

namespace bopli {

class SkeletonData;

// The player ball, from BallAssets::Shared(): tag "Player" on layer Player; a dynamic,
// interpolated body with a circle collider; the ball's skeleton; a hidden magnet child (a
// trigger circle tagged "magnet"); CharacterController2D with Ground as ground and Physic as
// loose objects; and Player with its death and landing effects.
GameObject& BuildBall(Scene& scene, GameObject* parent);

// One-shot effects that play the first animation of their skeleton once and then go.
Prefab EffectDeadPrefab(std::shared_ptr<const SkeletonData> data);
Prefab EffectJumpPrefab(std::shared_ptr<const SkeletonData> data);

}  // namespace bopli
