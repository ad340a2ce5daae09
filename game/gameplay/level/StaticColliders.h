#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace bopli {

class GameObject;

// How the structural prefabs (Terrain, Border) get their static colliders; the physics layer
// installs these. Points are in the object's local frame, in world units. A hook left empty
// adds nothing.
struct StaticColliders {
    std::function<void(GameObject&, const std::vector<Vector2>& outline)> polygon;  // solid
    std::function<void(GameObject&, Vector2 size)> box;  // solid, centred on the object
    std::function<void(GameObject&, const std::vector<Vector2>& points, bool closed)> edges;
};

}  // namespace bopli
