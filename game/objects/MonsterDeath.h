#pragma once

#include "engine/core/Scene.h"

namespace bopli {

class Collider2D;
class Effector2D;
class SkeletonAnimation;

// The end of a killed monster: a copy of its death effect where it was (under its parent, at
// its local position), and the monster removed. Killing gives nothing.
namespace MonsterDeath {

inline constexpr const char* kAnimationDead = "dead";

// The start of every death: "ball-hurt-enemi" at the monster; its effector and collider
// off, its body hidden (each may be none).
void Begin(GameObject& monster, Effector2D* effector, Collider2D* collider, GameObject* body);
void PlaceEffectAndRemove(const Prefab& effectDead, GameObject& monster);
// Plays "dead" once on the monster's own animation and, when it completes (at once without
// one), places the effect and removes the monster.
void PlayDeadThenRemove(SkeletonAnimation* animation, const Prefab& effectDead,
                        GameObject& monster);

}  // namespace MonsterDeath

}  // namespace bopli
