#pragma once

#include "engine/core/Math.h"

namespace bopli {

class Transform;

// Affine map from a collider's local space into the frame of the body its fixtures live on
// (the body object's position and rotation, without scale). Built from local transforms
// only, so it stays exactly the same while the hierarchy between the two does not change.
struct ShapeFrame {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // bodyObject must be the collider object or one of its ancestors; bodyScale is its
    // lossy scale.
    static ShapeFrame Of(const Transform& collider, const Transform& bodyObject, Vector2 bodyScale);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The larger stretch of the two axes, for radii.
    float RadiusScale() const;
    bool operator==(const ShapeFrame&) const = default;
};

}  // namespace bopli
