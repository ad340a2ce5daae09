#include "game/level/LevelManager.h"

#include "engine/assets/TiledMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameController.h"
#include "game/core/MainModel.h"
#include "game/core/TrackingManager.h"
#include "game/level/LevelBuilder.h"

namespace bopli {

namespace {

const std::string* LevelContent(const std::string& name) {
    return GameAssetManager::api ? GameAssetManager::api->GetLevel(name) : nullptr;
}

}  // namespace

void LevelManager::Awake() {
    Listen(GameController::loadMapEvent, this, &LevelManager::OnLoad);
    Listen(GameController::finishEvent, this, &LevelManager::OnFinish);
}

void LevelManager::OnLoad() {
    StartLevel();
}

void LevelManager::StartLevel() {
    MainModel::FindNextBossLevel(m_levelsSortDefault);
    if (m_loadFromCache) {
        m_levelStart = MainModel::GetMapLevel();
    } else {
        MainModel::mapLevel = m_levelStart;
    }
    if (MainModel::mapSortOrder.empty())
        MainModel::mapSortOrder = m_levelsSortDefault;
    const std::vector<std::string>& order = MainModel::mapSortOrder;

    const int p = MainModel::OrderPosition(m_levelStart, static_cast<int>(order.size()));
    if (!MainModel::levelResult)
        MainModel::levelResult = LevelResult{};
    MainModel::levelResult->realMapLevel = p;

    const std::string name = NameAt(p, order);
    const auto substitute = MainModel::testLevels.find(name);
    std::string loaded = substitute != MainModel::testLevels.end() ? substitute->second : name;
    const std::string* content = LevelContent(loaded);
    if (!content && loaded != name) {
        loaded = name;
        content = LevelContent(name);
    }
    if (!content) {
        Log::Error("map level {}: no level \"{}\"", m_levelStart, name);
        GameController::QuitLevel();
        return;
    }
    if (!BuildLevel(loaded, *content)) {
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

std::string LevelManager::NameAt(int p, const std::vector<std::string>& order) const {
    if (p >= 0 && p < static_cast<int>(order.size()))
        return order[p];
    if (p >= 0 && p < static_cast<int>(m_levelsSortDefault.size()))
        return m_levelsSortDefault[p];
    return std::to_string(p);
}

bool LevelManager::BuildLevel(const std::string& name, const std::string& content) {
    const std::string asset = "level-" + name;
    std::vector<std::string> problems;
    std::optional<TiledMap> map = TiledMap::Parse(content, asset, problems);
    Scene& scene = gameObject().scene();
    GameObject* root = nullptr;
    if (map) {
        root = &scene.CreateObject(asset, &gameObject());
        problems = LevelBuilder().Build(*map, scene, root).problems;
    }
    if (problems.empty())
        return true;
    for (const std::string& problem : problems)
        Log::Error("{}", problem);
    if (root)
        GameObject::Destroy(root);
    return false;
}

}  // namespace bopli
