#include "game/level/LevelWorld.h"

#include <fmt/format.h>

#include "game/core/GameAssetManager.h"

namespace bopli {

namespace {

std::string WorldNames() {
    std::string names;
    for (World world : kWorlds)
        names += (names.empty() ? "" : ", ") + std::string(WorldName(world));
    return names;
}

}  // namespace

World ReadWorld(const TiledMap& map, std::vector<std::string>* problems) {
    const TiledProperty* property = map.FindProperty(kWorldProperty);
    if (!property)
        return World::Meadow;
    if (property->type != TiledPropertyType::String) {
        if (problems)
            problems->push_back(fmt::format("{}: map property \"{}\" is a {}, not a string",
                                            map.source(), kWorldProperty,
                                            TiledPropertyTypeName(property->type)));
        return World::Meadow;
    }
    if (const auto world = ParseWorld(property->text))
        return *world;
    if (problems)
        problems->push_back(fmt::format("{}: world \"{}\" is not a world (the worlds: {})",
                                        map.source(), property->text, WorldNames()));
    return World::Meadow;
}

World WorldOfLevel(const std::string& name) {
    const std::string* content =
        GameAssetManager::api ? GameAssetManager::api->GetLevel(name) : nullptr;
    if (!content)
        return World::Meadow;
    std::vector<std::string> problems;
    const auto map = TiledMap::Parse(*content, "level-" + name, problems);
    return map ? ReadWorld(*map) : World::Meadow;
}

}  // namespace bopli
