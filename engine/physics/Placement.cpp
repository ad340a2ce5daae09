/*
 * Builds a world pose from local values by applying the scale, rotation and position of each
 * ancestor, from the parent up to the root.
 */
#include "engine/physics/Placement.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace bopli {

Placement Placement::Of(const Transform& t) {
    Vector3 local = t.localPosition(), localScale = t.localScale();
    Placement out{{local.xy(), t.localRotation()},
                  {localScale.x, localScale.y},
                  reinterpret_cast<uintptr_t>(&t)};
    Vector2& p = out.pose.position;
    // A child at (1, 0) whose parent has scale 2, rotation 90 and position (5, 0) moves to (2, 0),
    // (0, 2) and finally (5, 2).
    for (const Transform* a = t.parent(); a; a = a->parent()) {
        Vector3 s = a->localScale();
        p = {p.x * s.x, p.y * s.y};
        if (float r = a->localRotation(); r != 0) {
            float c = std::cos(r * kDegToRad), sn = std::sin(r * kDegToRad);
            p = {c * p.x - sn * p.y, sn * p.x + c * p.y};
        }
        p += a->localPosition().xy();
        out.pose.rotation += a->localRotation();
        out.scale = {out.scale.x * s.x, out.scale.y * s.y};
        out.hierarchy = out.hierarchy * 0x9E3779B97F4A7C15ull + reinterpret_cast<uintptr_t>(a);
    }
    return out;
}

}  // namespace bopli
