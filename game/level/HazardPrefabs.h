#pragma once

#include "game/level/PrefabContext.h"

namespace bopli {

// "ObjectSaw": the saw's node stays (its rail is drawn along the path); the "blade" child
// travels, with a trigger circle and ObjectSawChild.
PrefabBuild BuildObjectSaw(const PrefabContext& context);
// "ObjectMace": hangs from the object's position (a point); its zone is a 6 x 9 trigger box
// under it; the "chain" and the "head", whose bottom is its origin, rest 1.2 below the
// anchor. It drops onto Ground by default.
PrefabBuild BuildObjectMace(const PrefabContext& context);

}  // namespace bopli
