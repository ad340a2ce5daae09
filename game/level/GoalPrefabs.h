#pragma once

#include "game/level/PrefabContext.h"

namespace bopli {

// The level's goal and checkpoints. Trigger areas are on layer Trigger.

// "ObjectHome": the hit box on the root (1.5 x 2, disabled until the home opens), the approach
// area "area" (ObjectHomeChild, 8 x 5), the skeletal "graphic" ("home": "idle", "open",
// "open2"), "finish-point", the count label "text-star" and the target icons "icon-star" and
// "icon-ball".
PrefabBuild BuildObjectHome(const PrefabContext& context);

// "ObjectSavePoint": a 1 x 2 trigger, the looks "off" and "on" ("save-point" animations).
PrefabBuild BuildObjectSavePoint(const PrefabContext& context);

// "ObjectLevel": the label "text".
PrefabBuild BuildObjectLevel(const PrefabContext& context);

// "ObjectHint": a trigger of the map rectangle (3 x 3 without one) and the hidden hint
// animation "hint".
PrefabBuild BuildObjectHint(const PrefabContext& context);

// "ObjectZoomCamera": a trigger of the map rectangle (10 x 6 without one).
PrefabBuild BuildObjectZoomCamera(const PrefabContext& context);

}  // namespace bopli
