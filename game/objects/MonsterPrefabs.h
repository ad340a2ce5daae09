#pragma once

#include "engine/core/Scene.h"
#include "game/gameplay/level/PrefabContext.h"

namespace bopli {

// Monsters: layer Monster for solid bodies, Trigger for their areas; the
// skeletal animation
// ("monster-NAME") on the root, the living look on a "body" child (hidden on
// death), death effects from "effect-dead".

// A bullet aimed from `startShootPoint` through `shootPoint` (the shooter's
// muzzle): tag "bullet" on layer Bullet, a trigger circle on a dynamic body
// without gravity, a point effector, the skeleton "monster-bullet". Shared by
// every shooter.
Prefab MonsterBulletPrefab(GameObject &shootPoint, GameObject &startShootPoint);

// "ObjectMonsterFire": trigger box and a muzzle pointing left; rotate it to
// aim.
PrefabBuild BuildObjectMonsterFire(const PrefabContext &context);
// "ObjectMonsterFollow": tag "monster-move-ground", a dynamic solid circle and
// a slightly larger trigger circle.
PrefabBuild BuildObjectMonsterFollow(const PrefabContext &context);

} // namespace bopli
