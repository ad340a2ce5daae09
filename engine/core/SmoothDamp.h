#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace bopli {

// Critically damped smoothing towards a target (the spring of Game Programming Gems 4,
// chapter 1.10). `velocity` is the memory kept between calls; no speed limit.
inline Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                          float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = current - target;
    const Vector3 tmp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - tmp * omega) * e;
    Vector3 result = target + (change + tmp) * e;
    const Vector3 toTarget = target - current;
    const Vector3 overshoot = result - target;
    if (toTarget.x * overshoot.x + toTarget.y * overshoot.y + toTarget.z * overshoot.z > 0) {
        result = target;
        velocity = {};
    }
    return result;
}

}  // namespace bopli
