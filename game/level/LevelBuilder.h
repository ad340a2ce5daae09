#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/TiledMap.h"
#include "game/core/World.h"
#include "game/level/PrefabRegistry.h"

namespace bopli {

class GameObject;
class Scene;

struct LevelBuild {
    std::vector<std::string> problems;             // one line each; empty when built
    std::vector<std::string> warnings;             // one line each; they do not stop a build
    std::unordered_map<int, GameObject*> objects;  // map object id → built root
    World world = World::Meadow;                   // the map's (LevelWorld.h)
    bool ok() const { return problems.empty(); }
};

// Builds a parsed map into a scene. Each layer becomes an object (inactive when hidden)
// under the parent, and each map object the prefab of its class under its layer's object, at
// its pose (positions are in the parent's space), inactive when the object is hidden, drawn
// in the look of the map's world (its property "world", the meadow without one). The
// properties of a map object set the fields of its prefab's main component (see
// PropertyFieldVisitor); references between objects are resolved once all are built, and
// Awake runs after that, for the whole level at once.
//
// Once built, each main component that is ILevelChecked checks its fields (problems), and the
// trigger keys that no object raises or no object listens to are warnings.
//
// Objects without a class build nothing; they may only be paths and markers that other
// objects refer to. Every problem of the map is reported, and a map with any builds nothing.
class LevelBuilder {
public:
    explicit LevelBuilder(const PrefabRegistry& registry = PrefabRegistry::Global())
        : m_registry(registry) {}

    LevelBuild Build(const TiledMap& map, Scene& scene, GameObject* parent) const;
    // Builds the map in a scratch scene that is then dropped, nothing awake, for its problems
    // (and its warnings, when asked).
    std::vector<std::string> Check(const TiledMap& map,
                                   std::vector<std::string>* warnings = nullptr) const;

private:
    LevelBuild BuildObjects(const TiledMap& map, Scene& scene, GameObject* parent) const;

    const PrefabRegistry& m_registry;
};

}  // namespace bopli
