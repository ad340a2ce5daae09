#pragma once

#include "game/level/PrefabContext.h"

namespace bopli {

// The bosses stand with their feet at the object's position: a solid body on the Monster
// layer (the ball can stand on it), the hurting trigger around its sides (lower than the top,
// so that a ball standing on the boss is not hurt), the weak spot "effect-stun" on top (a
// solid strip, shown while stunned), the skeleton "boss1" or "boss2" and death effects from
// "effect-dead". The second boss also has its landing marker "alert" and a muzzle low on its
// front ("muzzle", "muzzle-back"; the front is -x until it turns to face the ball).

// "ObjectBoss1".
PrefabBuild BuildObjectBoss1(const PrefabContext& context);
// "ObjectBoss2".
PrefabBuild BuildObjectBoss2(const PrefabContext& context);

}  // namespace bopli
