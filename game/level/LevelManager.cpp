/*
 * Carries a level from its load event to its finish. The load event leads to StartLevel, which
 * settles the map level, chooses the level, builds it and reports it ready; when there is no
 * content or the build fails, it quits the level instead. m_levelStart keeps the played map level
 * in between, so that OnFinish saves from the level that was started. Other code sees the outcome
 * through MainModel.
 */
#include "game/level/LevelManager.h"

#include "engine/assets/TiledMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/GameController.h"
#include "game/core/MainModel.h"
#include "game/core/TrackingManager.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelChoice.h"
#include "game/render/BackgroundPainter.h"

namespace bopli {

void LevelManager::Awake() {
    Listen(GameController::loadMapEvent, this, &LevelManager::OnLoad);
    Listen(GameController::finishEvent, this, &LevelManager::OnFinish);
}

void LevelManager::OnLoad() {
    StartLevel();
}

void LevelManager::StartLevel() {
    MainModel::FindNextBossLevel(m_levelsSortDefault);
    // The map level flows one way or the other: from saved progress into m_levelStart, or from
    // m_levelStart into MainModel, so that both agree on what is played.
    if (m_loadFromCache) {
        m_levelStart = MainModel::GetMapLevel();
    } else {
        MainModel::mapLevel = m_levelStart;
    }
    if (MainModel::mapSortOrder.empty())
        MainModel::mapSortOrder = m_levelsSortDefault;

    const LevelChoice choice = ChooseLevel(m_levelStart, m_levelsSortDefault);
    // A result that already exists is kept, and just its realMapLevel is replaced.
    if (!MainModel::levelResult)
        MainModel::levelResult = LevelResult{};
    MainModel::levelResult->realMapLevel = choice.position;

    if (!choice.content) {
        Log::Error("map level {}: no level \"{}\"", m_levelStart, choice.name);
        GameController::QuitLevel();
        return;
    }
    if (!BuildLevel(choice.loaded, *choice.content)) {
        GameController::QuitLevel();
        return;
    }
    GameController::LevelReady();
    TrackingManager::StartLevel(m_levelStart);
}

void LevelManager::OnFinish(Vector2) {
    if (!m_loadFromCache)
        return;
    MainModel::SaveMapLevel(m_levelStart);
    MainModel::FindNextBossLevel(m_levelsSortDefault);
}

void LevelManager::DressInWorld(World world) {
    MainModel::levelWorld = world;
    // Searches the whole scene, as the backdrops need not be under this object.
    for (BackgroundPainter* backdrop : gameObject().scene().FindObjectsOfType<BackgroundPainter>())
        backdrop->m_world = world;
}

bool LevelManager::BuildLevel(const std::string& name, const std::string& content) {
    const std::string asset = "level-" + name;
    std::vector<std::string> problems;
    std::optional<TiledMap> map = TiledMap::Parse(content, asset, problems);
    Scene& scene = gameObject().scene();
    GameObject* root = nullptr;
    if (map) {
        // The map's layers go under this root, so one Destroy can remove the level.
        root = &scene.CreateObject(asset, &gameObject());
        const LevelBuild build = LevelBuilder().Build(*map, scene, root);
        problems = build.problems;
        if (problems.empty()) {
            // Done after the problem check, so a failed level leaves the previous world in place.
            DressInWorld(build.world);
            return true;
        }
    }
    for (const std::string& problem : problems)
        Log::Error("{}", problem);
    // A failed Build removes only the objects it made; the root was created here and has to go
    // too. It is null when the map did not parse.
    if (root)
        GameObject::Destroy(root);
    return false;
}

}  // namespace bopli
