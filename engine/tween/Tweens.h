#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace bopli {

class Transform;

// Creates tweens on the current engine's TweenManager. Each plays from the next tween update
// and reads its start value when it starts (after its delay). Transform tweens target the
// transform and die with its object. Ease: OutQuad, except jumps and shakes (Linear).
namespace Tweens {

Tween Move(Transform& transform, Vector3 end, float duration);
Tween LocalMove(Transform& transform, Vector3 end, float duration);
Tween MoveX(Transform& transform, float x, float duration);
Tween MoveY(Transform& transform, float y, float duration);
Tween LocalMoveX(Transform& transform, float x, float duration);
Tween LocalMoveY(Transform& transform, float y, float duration);

// z rotation in degrees, world or local.
Tween Rotate(Transform& transform, float degrees, float duration,
             RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& transform, float degrees, float duration,
                  RotateMode mode = RotateMode::Shortest);

// Local scale.
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);

// Hops to a world (or local) position: `jumps` rises of `power` over the duration.
Tween Jump(Transform& transform, Vector3 end, float power, int jumps, float duration);
Tween LocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration);

// From the current position through the waypoints, at constant speed along the path.
Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
           PathType type = PathType::Linear);
Tween LocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                PathType type = PathType::Linear);

// Shakes the local rotation (strength in degrees) or the local position around their start.
Tween ShakeRotation(Transform& transform, float duration, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

// A plain value from `from` to `to`, handed to onUpdate at every step. Give it a target or a
// link (SetTarget, SetLink) when onUpdate reaches into an object.
Tween To(float from, float to, float duration, std::function<void(float)> onUpdate);
Tween To(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onUpdate);
Tween To(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate);
// A value read through getter when the tween starts and written through setter.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
         float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
         float duration);

// An empty sequence to build.
Sequence NewSequence();

}  // namespace Tweens

}  // namespace bopli
