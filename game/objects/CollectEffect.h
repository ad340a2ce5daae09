#pragma once

#include <functional>

namespace bopli {

class GameObject;
class Transform;

// The collect effect of a collectible: the object `shown` (the effect, or the holder node the
// effect sits in) moves under the collectible's parent, without keeping its world placement,
// to the collectible's world position, and is shown; the skeletal animation of `effect` plays
// its "animation" once, and on completion `done` runs and `shown` is removed. Without an
// effect, or one whose animation cannot play, `done` runs at once.
namespace CollectEffect {

inline constexpr const char* kAnimation = "animation";

void Play(GameObject* effect, GameObject* shown, const Transform& collectible,
          std::function<void()> done = {});

}  // namespace CollectEffect

}  // namespace bopli
