#pragma once

#include "game/level/PrefabContext.h"

namespace bopli {

// Collectibles and pickups: trigger areas on layer Trigger, the art on a "graphic" child, and
// collect effects ("effect-collect" animation "animation") hidden inside the collectible.

// "ObjectCoin": tag "coin", a trigger circle of radius 0.35, "graphic", and the holder
// "effect-holder" with the effect "effect".
PrefabBuild BuildObjectCoin(const PrefabContext& context);
// "ObjectStar": tag "star", a trigger circle of radius 0.45, "graphic", "effect".
PrefabBuild BuildObjectStar(const PrefabContext& context);
// "ObjectKey": a trigger circle of radius 0.45, "graphic", "effect".
PrefabBuild BuildObjectKey(const PrefabContext& context);
// "ObjectKeySpecial": as the door key.
PrefabBuild BuildObjectKeySpecial(const PrefabContext& context);
// "ObjectAds": a 1.2 x 1.2 trigger, the picture "graphic" and the label "text".
PrefabBuild BuildObjectAds(const PrefabContext& context);
// "ObjectAdsFree": a 1.2 x 1.2 trigger; first child "graphic" (skeleton "pickup-free", skins
// "heart", "coin", "magnet"), second child "text".
PrefabBuild BuildObjectAdsFree(const PrefabContext& context);
// "ObjectAdsSkin": a 1.2 x 1.2 trigger and the ball "graphic" (skeleton "pickup-skin").
PrefabBuild BuildObjectAdsSkin(const PrefabContext& context);
// "ObjectBall": tag "star" so that it counts towards the target, a 1.6 x 1.6 trigger, the
// skeletal "graphic" ("trapped-ball": "help", "hit"), the trap's solid "body" and its "top", a
// one-way platform (the trapped ball's effector).
PrefabBuild BuildObjectBall(const PrefabContext& context);

}  // namespace bopli
