/*
 * Finds which level a map level number plays, going from number to position, from position to
 * name, and from name to content. Each step has a fallback, so ChooseLevel itself reports no
 * error: a null content is the sign that nothing was found, and the caller has to test it.
 */
#include "game/level/LevelChoice.h"

#include "engine/core/Log.h"
#include "game/core/GameAssetManager.h"
#include "game/core/LevelOrder.h"
#include "game/core/MainModel.h"

namespace bopli {

namespace {

// The string is not owned here. Without an asset manager the result is null, which ChooseLevel
// handles like a missing level.
const std::string* LevelContent(const std::string& name) {
    return GameAssetManager::api ? GameAssetManager::api->GetLevel(name) : nullptr;
}

}  // namespace

LevelChoice ChooseLevel(int mapLevel, const std::vector<std::string>& defaultOrder) {
    const std::vector<std::string>& order =
        MainModel::mapSortOrder.empty() ? defaultOrder : MainModel::mapSortOrder;
    LevelChoice choice;
    const int p = MainModel::OrderPosition(mapLevel, static_cast<int>(order.size()));
    choice.position = p;
    // With 3 names in the active order and 5 in the default one, position 4 takes defaultOrder[4],
    // and position 7 becomes the name "7".
    if (p >= 0 && p < static_cast<int>(order.size())) {
        choice.name = order[p];
    } else if (p >= 0 && p < static_cast<int>(defaultOrder.size())) {
        choice.name = defaultOrder[p];
    } else {
        choice.name = std::to_string(p);
    }
    const auto substitute = MainModel::testLevels.find(choice.name);
    choice.loaded = substitute != MainModel::testLevels.end() ? substitute->second : choice.name;
    choice.content = LevelContent(choice.loaded);
    // Only a substitute gets a second lookup; for an unsubstituted name it would repeat the one
    // that just failed.
    if (!choice.content && choice.loaded != choice.name) {
        choice.loaded = choice.name;
        choice.content = LevelContent(choice.name);
    }
    return choice;
}

std::vector<std::string> DefaultLevelOrder() {
    const std::string* data =
        GameAssetManager::api
            ? GameAssetManager::api->GetSceneData(GameAssetManager::kBundleSceneLevel)
            : nullptr;
    if (!data) {
        Log::Warning("level scene: no scene data, so no default level order");
        return {};
    }
    LevelOrder order = LevelOrder::Parse(*data);
    // Problems do not empty the order; the names that were read are still returned.
    for (const std::string& problem : order.problems)
        Log::Error("{}", problem);
    return std::move(order.names);
}

}  // namespace bopli
