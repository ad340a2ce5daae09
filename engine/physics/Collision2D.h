#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace bopli {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A contact point in world space. The normal points from the other collider towards the
// receiving one; separation is negative while the shapes overlap.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0;
};

// What a collision handler learns about the other side of a touching pair.
struct Collision2D {
    Collider2D* collider = nullptr;        // the other collider
    Rigidbody2D* rigidbody = nullptr;      // its body; null for a collider without one
    Collider2D* ownCollider = nullptr;     // the receiving side's collider
    Vector2 relativeVelocity;              // velocity of the other body relative to ours
    std::vector<ContactPoint2D> contacts;  // empty on exit

    GameObject& gameObject() const;  // of the other collider
};

}  // namespace bopli
