/*
 * Maps class names to prefab builders and runs the one that a context asks for.
 */
#include "game/level/PrefabRegistry.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace bopli {

// The static is initialised once, on the first call. RegisterAllPrefabs has to work on the
// registry it is given: calling Global() from there would re-enter the unfinished initialisation.
PrefabRegistry& PrefabRegistry::Global() {
    static PrefabRegistry registry = [] {
        PrefabRegistry all;
        RegisterAllPrefabs(all);
        return all;
    }();
    return registry;
}

void PrefabRegistry::Register(std::string className, PrefabBuilder builder) {
    if (m_builders.contains(className)) {
        Log::Error("prefab class \"{}\" is registered twice", className);
        return;
    }
    m_builders.emplace(std::move(className), std::move(builder));
}

std::vector<std::string> PrefabRegistry::ClassNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : m_builders)
        names.push_back(name);
    return names;
}

// The pointer stays valid when more classes are registered, since a std::map does not move its
// elements.
const PrefabBuilder* PrefabRegistry::Find(std::string_view className) const {
    const auto it = m_builders.find(className);
    return it == m_builders.end() ? nullptr : &it->second;
}

PrefabBuild PrefabRegistry::Build(const PrefabContext& context) const {
    const PrefabBuilder* builder = Find(context.className);
    // The empty result has a null root and a null main component, which callers must expect.
    if (!builder) {
        context.Problem(fmt::format("unknown class \"{}\"", context.className));
        return {};
    }
    return (*builder)(context);
}

}  // namespace bopli
