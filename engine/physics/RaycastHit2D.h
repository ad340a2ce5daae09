#pragma once

#include "engine/core/Math.h"

namespace bopli {

class Collider2D;

// The closest hit of a ray or shape cast. The normal is the surface normal of the collider
// that was hit; fraction is distance over the cast's length.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
};

}  // namespace bopli
