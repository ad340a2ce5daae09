#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/PrefabContext.h"

namespace bopli {

// Builds the hierarchy of one level object class; see PrefabContext.
using PrefabBuilder = std::function<PrefabBuild(const PrefabContext&)>;

// Level object classes by name, each with the builder of its prefab.
class PrefabRegistry {
public:
    // The game's registry, filled by RegisterAllPrefabs on first use.
    static PrefabRegistry& Global();

    // A class registered twice keeps its first builder; the second is logged as an error.
    void Register(std::string className, PrefabBuilder builder);
    const PrefabBuilder* Find(std::string_view className) const;
    // Every registered class, in name order.
    std::vector<std::string> ClassNames() const;
    // Builds the context's class (a map object, or a prefab inside another); an unknown
    // class is a problem of the context and builds nothing.
    PrefabBuild Build(const PrefabContext& context) const;

private:
    std::map<std::string, PrefabBuilder, std::less<>> m_builders;
};

// Registers every level object class of the game: the one list to extend with each new class.
void RegisterAllPrefabs(PrefabRegistry& registry);

}  // namespace bopli
