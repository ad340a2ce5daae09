/*
 * Steers a booted game into one chosen level and replaces live input with a script. OpenLevelAlone
 * is polled frame by frame and changes the global MainModel and ObjectLevel state just before it
 * opens the level scene; PlayTimeline is a separate call, made when the script should start.
 */
#include "app/LevelAlone.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/BootScenes.h"
#include "game/core/GameAssetManager.h"
#include "game/core/MainModel.h"
#include "game/gameplay/Player.h"
#include "game/level/LevelChoice.h"
#include "game/objects/ObjectLevel.h"

namespace bopli {

LevelAloneState OpenLevelAlone(Engine& engine, const std::string& level) {
    // The api is checked as well as the scene, because the lines below use it without a further
    // test.
    if (engine.activeScene().name() != BootScenes::kMain || !GameAssetManager::api)
        return LevelAloneState::Booting;
    if (!GameAssetManager::api->GetLevel(level)) {
        Log::Error("unknown level '{}'; the levels are: {}", level,
                   fmt::join(GameAssetManager::api->LevelNames(), ", "));
        return LevelAloneState::Unknown;
    }
    MainModel::mapSortOrder = {level};
    const std::vector<std::string> order = DefaultLevelOrder();
    // The place counts from 0, so the third name of the default order gives 2.
    const auto place = std::find(order.begin(), order.end(), level);
    ObjectLevel::shownNumber = place != order.end()
                                   ? std::optional<int>(static_cast<int>(place - order.begin()))
                                   : std::nullopt;
    GameAssetManager::api->OpenSceneLevel(false);
    return LevelAloneState::Opening;
}

ScriptedInput& PlayTimeline(Engine& engine, ScriptedInput timeline) {
    // Both callbacks capture the engine and not the timeline, so moving the timeline into the
    // backend below leaves them valid.
    timeline.SetLocator(
        [&engine](std::string_view name) { return engine.System<ui::UiSystem>().FindShown(name); });
    timeline.SetTracker([&engine] { return Player::PositionIn(engine.activeScene()); });
    return engine.System<Input>().SetBackend(std::make_unique<ScriptedInput>(std::move(timeline)));
}

}  // namespace bopli
