#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/assets/TiledMap.h"
#include "engine/core/Transform.h"

namespace bopli {

class GameObject;

// How problems name a map object: "FILE: object ID (CLASS)".
std::string ObjectWhere(const TiledMap& map, const TiledObject& object);

// A reference field waiting for the objects it names to be built.
struct PendingReference {
    std::string where;                         // "FILE: object ID (CLASS): property "NAME""
    GameObject** slot = nullptr;               // a single reference, or
    std::vector<GameObject*>* list = nullptr;  // a list of them
    std::vector<int> ids;
};

// What the passes of one level build share.
struct LevelBuildState {
    const TiledMap& map;
    const Transform* space;  // the level's parent, whose space map positions are in; or none
    std::vector<std::string> problems;
    std::vector<std::string> warnings;
    std::vector<PendingReference> references;
    std::unordered_set<int> referenced;  // ids other objects name

    // A map position (world units) in world space.
    Vector2 ParentToWorld(Vector2 mapPoint) const {
        return space ? space->TransformPoint(mapPoint) : mapPoint;
    }
};

}  // namespace bopli
