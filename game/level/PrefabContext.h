#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TiledMap.h"

namespace bopli {

class Component;
class GameObject;
class PrefabRegistry;
class Scene;

// What a prefab builder returns: the root of the hierarchy it built, and the component that
// receives the map object's custom properties through its Fields() (none if it takes none).
struct PrefabBuild {
    GameObject* root = nullptr;
    Component* main = nullptr;
};

// What a prefab builder knows about the map object it builds.
struct PrefabContext {
    Scene& scene;
    GameObject* parent;              // the root goes under it
    const PrefabRegistry& registry;  // for prefabs built inside this one
    std::string name;                // the object's name, or its class when it has none
    std::string className;
    TiledShape shape = TiledShape::Rectangle;
    // Position, size, rotation and polygon points in world units, in the parent's space.
    TiledPose pose;
    std::vector<std::string>* problems = nullptr;
    std::string where;  // how problems name the object: "FILE: object ID (CLASS)"

    // Creates the root: named, under `parent`, placed at `pose`.
    GameObject& CreateRoot() const;
    // Reports a problem with the object; the level then fails to build.
    void Problem(std::string_view what) const;
};

// Puts an object at a pose of its parent's space.
void PlaceAt(GameObject& object, const TiledPose& pose);

}  // namespace bopli
