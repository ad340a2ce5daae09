/*
 * Turns a parsed map into objects of a scene. Build and Check share BuildObjects, which runs its
 * passes over one LevelBuildState: it collects referenced ids, reads the world, makes the layer
 * objects, builds the prefabs and their fields, then resolves references and checks the result.
 * Problems pile up in the state instead of stopping the work, so later passes must cope with
 * objects that were not built. Build destroys what it made when there is a problem, while Check
 * works in a scene of its own and keeps the messages.
 */
#include "game/level/LevelBuilder.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Scene.h"
#include "game/level/LevelBuildState.h"
#include "game/level/LevelWorld.h"
#include "game/level/PropertyFieldVisitor.h"
#include "game/objects/ILevelChecked.h"
#include "game/render/LevelArt.h"

namespace bopli {

// The class is left out with its parentheses when empty: object 12 of cave.tmx reads "cave.tmx:
// object 12", and with the class Ball "cave.tmx: object 12 (Ball)".
std::string ObjectWhere(const TiledMap& map, const TiledObject& object) {
    if (object.className.empty())
        return fmt::format("{}: object {}", map.source(), object.id);
    return fmt::format("{}: object {} ({})", map.source(), object.id, object.className);
}

namespace {

// Every object an object-typed property names, whether a field takes it or not.
void CollectReferenced(const TiledMap& map, LevelBuildState& state) {
    for (const TiledObject& object : map.objects()) {
        for (const TiledProperty& property : object.properties) {
            // Tiled stores an object property that points nowhere as 0, so 0 is not an id.
            if (property.type == TiledPropertyType::Object && property.intValue != 0)
                state.referenced.insert(property.intValue);
        }
    }
}

// Has to run after the last prefab is built, because an object may name one that comes later in
// the map. The slots and lists written here belong to components of the scene, which must still
// exist.
void ResolveReferences(const LevelBuild& build, LevelBuildState& state) {
    for (const PendingReference& pending : state.references) {
        std::vector<GameObject*> resolved;
        for (int id : pending.ids) {
            const auto built = build.objects.find(id);
            if (built != build.objects.end()) {
                resolved.push_back(built->second);
                continue;
            }
            // Nothing was built for this id, so the map tells why: the id is unknown, or its
            // object has no class.
            const TiledObject* target = state.map.FindObject(id);
            if (!target) {
                state.problems.push_back(
                    fmt::format("{} refers to object {}, which does not exist", pending.where, id));
            } else if (target->className.empty()) {
                state.problems.push_back(
                    fmt::format("{} refers to object {}, which has no class and builds nothing",
                                pending.where, id));
            }
            // A target whose class failed to build has its own problem already.
        }
        // All or nothing: ids 4 and 9 with only 4 built give one pointer against two ids, and the
        // field keeps its earlier value instead of a shortened list.
        if (resolved.size() != pending.ids.size())
            continue;
        // The sizes match here, so front() relies on a single reference having been queued with at
        // least one id.
        if (pending.slot)
            *pending.slot = resolved.front();
        if (pending.list)
            *pending.list = std::move(resolved);
    }
}

// An object whose main component checks itself.
struct CheckedObject {
    // Not owned; the component lives in the scene being built.
    const ILevelChecked* checked;
    std::string where;
};

// Gathers each object's own problems and its trigger keys in one loop, and compares the keys
// afterwards, since a sender may come after its listener. CheckFields may look at references, so
// ResolveReferences must have run.
void CheckObjects(const std::vector<CheckedObject>& objects, LevelBuildState& state) {
    // Both maps point into `objects`, which must not change meanwhile. Being sorted by key, they
    // give the warnings in the same order on each run.
    std::map<std::string, std::vector<const CheckedObject*>> raisers, listeners;
    for (const CheckedObject& object : objects) {
        std::vector<std::string> problems, raised, heard;
        object.checked->CheckFields(problems);
        for (const std::string& problem : problems)
            state.problems.push_back(fmt::format("{}: {}", object.where, problem));
        object.checked->TriggerKeys(raised, heard);
        for (const std::string& key : raised)
            raisers[key].push_back(&object);
        for (const std::string& key : heard)
            listeners[key].push_back(&object);
    }
    // Called once in each direction. If objects 3 and 5 listen to "gate" and nothing raises it,
    // both get a warning, as either may hold the mistyped key.
    const auto warnUnmatched = [&state](const auto& keys, const auto& others, const char* what) {
        for (const auto& [key, users] : keys) {
            if (others.contains(key))
                continue;
            for (const CheckedObject* user : users)
                state.warnings.push_back(
                    fmt::format("{}: key \"{}\" is {}", user->where, key, what));
        }
    };
    warnUnmatched(listeners, raisers, "raised by no sender");
    warnUnmatched(raisers, listeners, "listened to by no receiver");
}

}  // namespace

// The objects are made between BeginBuild and EndBuild, and a failed build is destroyed before
// EndBuild, ahead of the point where the level would wake. Warnings alone leave the build
// standing. The problems stay in the result, so the caller can tell from ok().
LevelBuild LevelBuilder::Build(const TiledMap& map, Scene& scene, GameObject* parent) const {
    // Marks where this build starts: with 12 objects in the scene before it, a failure destroys
    // those from index 12 on and leaves the first 12 alone.
    const std::size_t before = scene.ObjectCount();
    scene.BeginBuild();
    LevelBuild build = BuildObjects(map, scene, parent);
    if (!build.ok()) {
        // Objects are appended in creation order, so everything the build made is at the end.
        for (std::size_t i = before; i < scene.ObjectCount(); ++i)
            GameObject::Destroy(scene.objects()[i].get());
        // The roots in it have just been destroyed, so the caller must not get their pointers.
        build.objects.clear();
    }
    scene.EndBuild();
    return build;
}

// Uses the same passes as Build, so it finds the same kinds of problems. There is no parent here,
// so map positions count as world positions.
std::vector<std::string> LevelBuilder::Check(const TiledMap& map,
                                             std::vector<std::string>* warnings) const {
    Scene scratch("level-check");
    scratch.BeginBuild();  // never ended: the scene goes before anything wakes
    LevelBuild build = BuildObjects(map, scratch, nullptr);
    // Replaces what the caller's list held; it does not append.
    if (warnings)
        *warnings = std::move(build.warnings);
    // A member is not moved by a plain return, hence the explicit move.
    return std::move(build.problems);
}

// The order of the steps matters: art needs the world, prefabs need their layer objects, and
// references need the built roots. Leaves waking and clean-up to the caller.
LevelBuild LevelBuilder::BuildObjects(const TiledMap& map, Scene& scene, GameObject* parent) const {
    LevelBuild build;
    LevelBuildState state{map, parent ? &parent->transform() : nullptr, {}, {}, {}, {}};
    CollectReferenced(map, state);
    build.world = ReadWorld(map, &state.problems);

    std::vector<CheckedObject> checked;
    std::vector<GameObject*> layers;
    // Keeps `layers` parallel to map.layers(), so that layer.parent and object.layer can index it.
    // A parent layer must therefore come before its children; a negative parent means the layer
    // sits directly under `parent`.
    for (const TiledLayer& layer : map.layers()) {
        GameObject& object =
            scene.CreateObject(layer.name, layer.parent < 0 ? parent : layers[layer.parent]);
        object.SetActive(layer.visible);
        layers.push_back(&object);
    }

    for (const TiledObject& object : map.objects()) {
        if (object.className.empty())
            continue;  // a path or marker; checked below
        const std::string where = ObjectWhere(map, object);
        const PrefabContext context{scene,
                                    layers[object.layer],
                                    m_registry,
                                    object.name.empty() ? object.className : object.name,
                                    object.className,
                                    object.shape,
                                    map.PoseOf(object),
                                    &state.problems,
                                    where};
        // Tells whether the prefab explained its own failure. With 3 problems before and 4 after,
        // its message stands; with 3 and still 3, the general one is added so that the failure is
        // not silent.
        const std::size_t problemsBefore = state.problems.size();
        const PrefabBuild built = m_registry.Build(context);
        if (!built.root) {
            if (state.problems.size() == problemsBefore)
                context.Problem("its prefab built nothing");
            continue;
        }
        PlaceAt(*built.root, context.pose);
        built.root->SetActive(object.visible);
        build.objects.emplace(object.id, built.root);

        // Fields may queue references in the state for ResolveReferences. ReportUnused comes after
        // it, once the fields have had their chance to take properties, and runs even when the
        // prefab has no main component.
        PropertyFieldVisitor visitor(object, where, state);
        if (built.main)
            built.main->Fields(visitor);
        visitor.ReportUnused();
        // The cast gives null for a null main as well as for one that is not ILevelChecked, so
        // neither is listed.
        if (const auto* self = dynamic_cast<const ILevelChecked*>(built.main))
            checked.push_back({self, where});
        AttachArt(object.className, *built.root, build.world);
    }

    // Being named by some property is enough to pass here. If that property turns out to need a
    // built object, ResolveReferences reports it.
    for (const TiledObject& object : map.objects()) {
        if (object.className.empty() && !state.referenced.contains(object.id))
            state.problems.push_back(
                fmt::format("{}: has no class; only paths and markers that other objects refer "
                            "to may have none",
                            ObjectWhere(map, object)));
    }
    // Before CheckObjects, so that the components check their fields with the references filled
    // in.
    ResolveReferences(build, state);
    CheckObjects(checked, state);
    build.problems = std::move(state.problems);
    build.warnings = std::move(state.warnings);
    return build;
}

}  // namespace bopli
