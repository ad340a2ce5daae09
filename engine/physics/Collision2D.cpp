/*
 * Finds the other side's object through collider, which must not be null.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

namespace bopli {

GameObject& Collision2D::gameObject() const {
    return collider->gameObject();
}

}  // namespace bopli
