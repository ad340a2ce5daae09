/*
 * Finds out which world a level is set in, with the meadow as the answer whenever the map gives no
 * usable one. ReadWorld serves the level build, which passes a list for problems, and
 * WorldOfMapLevel, which passes none. The latter picks the level through ChooseLevel and parses
 * its map for this one property, without building anything.
 */
#include "game/level/LevelWorld.h"

#include <fmt/format.h>

#include "game/core/GameAssetManager.h"
#include "game/core/LevelOrder.h"
#include "game/level/LevelChoice.h"

namespace bopli {

namespace {

// The separator goes before each name but the first, so the list has no trailing comma.
std::string WorldNameList() {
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
            problems->push_back(
                fmt::format("{}: map property \"{}\" has type {}; it must be a string",
                            map.source(), kWorldProperty, TiledPropertyTypeName(property->type)));
        return World::Meadow;
    }
    if (const auto world = ParseWorld(property->text))
        return *world;
    if (problems)
        problems->push_back(fmt::format("{}: world \"{}\" is not a world (the worlds: {})",
                                        map.source(), property->text, WorldNameList()));
    return World::Meadow;
}

World WorldOfMapLevel(int mapLevel) {
    const GameAssetManager* assets = GameAssetManager::api;
    const std::string* sceneData =
        assets ? assets->GetSceneData(GameAssetManager::kBundleSceneLevel) : nullptr;
    // Takes just the names; unlike DefaultLevelOrder, it does not log the order's problems.
    const std::vector<std::string> order =
        sceneData ? LevelOrder::Parse(*sceneData).names : std::vector<std::string>{};
    const LevelChoice choice = ChooseLevel(mapLevel, order);
    if (!choice.content)
        return World::Meadow;
    // Parse needs a list, but its contents are dropped: a map that fails to parse simply counts as
    // meadow here.
    std::vector<std::string> problems;
    const auto map = TiledMap::Parse(*choice.content, "level-" + choice.loaded, problems);
    return map ? ReadWorld(*map) : World::Meadow;
}

}  // namespace bopli
