#pragma once

namespace bopli {

class Transform;

// Sounds the monsters share.
namespace MonsterSounds {

inline constexpr float kDistance = 10;

// "ball-hurt-enemi", placed at the monster: the ball has hit it.
void PlayHurtEnemy(const Transform& monster);

}  // namespace MonsterSounds

}  // namespace bopli
