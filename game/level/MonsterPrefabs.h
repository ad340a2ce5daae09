#pragma once

#include "engine/core/Scene.h"
#include "game/level/PrefabContext.h"

namespace bopli {

// Monsters: layer Monster for solid bodies, Trigger for their areas; the skeletal animation
// ("monster-NAME") on the root, the living look on a "body" child (hidden on death), death
// effects from "effect-dead".

// A bullet aimed from `startShootPoint` through `shootPoint` (the shooter's muzzle): tag
// "bullet" on layer Bullet, a trigger circle on a dynamic body without gravity, a point
// effector, the skeleton "monster-bullet". Shared by every shooter.
Prefab MonsterBulletPrefab(GameObject& shootPoint, GameObject& startShootPoint);

// "ObjectMonsterFly1": trigger circle, point effector, "weak-spot" on top.
PrefabBuild BuildObjectMonsterFly1(const PrefabContext& context);
// "ObjectMonsterFly2": trigger circle.
PrefabBuild BuildObjectMonsterFly2(const PrefabContext& context);
// "ObjectMonsterFly3": as the first flyer, with a muzzle ("muzzle", "muzzle-back") below.
PrefabBuild BuildObjectMonsterFly3(const PrefabContext& context);
// "ObjectMonsterFire": trigger box and a muzzle pointing left; rotate it to aim.
PrefabBuild BuildObjectMonsterFire(const PrefabContext& context);
// "ObjectMonsterMoveFlat": a dynamic solid box (its centre is the object's position) and the
// wider, lower side "zone".
PrefabBuild BuildObjectMonsterMoveFlat(const PrefabContext& context);
// "ObjectMonsterMoveUpDown": hangs from the object's position: the "thread" and the
// "monster" with its zone, one unit below.
PrefabBuild BuildObjectMonsterMoveUpDown(const PrefabContext& context);
// "ObjectMonsterFollow": tag "monster-move-ground", a dynamic solid circle and a slightly
// larger trigger circle.
PrefabBuild BuildObjectMonsterFollow(const PrefabContext& context);
// "ObjectMonsterStatic": trigger circle.
PrefabBuild BuildObjectMonsterStatic(const PrefabContext& context);

}  // namespace bopli
