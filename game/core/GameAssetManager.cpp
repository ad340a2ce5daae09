#include "game/core/GameAssetManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace bopli {

void GameAssetManager::Awake() {
    if (!api)
        api = this;
    Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void GameAssetManager::OnDestroy() {
    if (api == this)
        api = nullptr;
}

void GameAssetManager::SetBundles(AssetBundle sceneMain, AssetBundle sceneLevel,
                                  AssetBundle levels) {
    m_bundleSceneMain = std::move(sceneMain);
    m_bundleSceneLevel = std::move(sceneLevel);
    m_bundleLevel = std::move(levels);
}

std::optional<std::string> GameAssetManager::FirstSceneName(
    const std::optional<AssetBundle>& bundle) {
    if (!bundle || bundle->scenePaths().empty())
        return std::nullopt;
    return bundle->sceneNames().front();
}

void GameAssetManager::OpenSceneMain(bool isAsync) {
    StartRoutine(LoadSceneMain(isAsync));
}

Routine GameAssetManager::LoadSceneMain(bool isAsync) {
    co_await NextFrame{};
    std::optional<std::string> name = FirstSceneName(m_bundleSceneMain);
    if (!name)
        co_return;
    SceneManager& scenes = Engine::Current().scenes();
    if (!isAsync) {
        scenes.LoadScene(*name);
        co_return;
    }
    auto load = scenes.LoadSceneAsync(*name);
    load->allowSceneActivation = false;
    while (!load->isDone) {
        updateEvent.Raise(load->progress * 0.2f / 0.9f + 0.8f);
        if (load->progress >= 0.9f) {
            updateEvent.Raise(1.0f);
            load->allowSceneActivation = true;
        }
        co_await NextFrame{};
    }
}

void GameAssetManager::OpenSceneLevel(bool loading) {
    if (loading)
        StartRoutine(ReportProgress(0.8f, 1.0f, 0.5f));
    StartRoutine(LoadSceneLevel());
}

Routine GameAssetManager::ReportProgress(float from, float to, float seconds) {
    const float start = Time::time();
    for (float t = 0; t < seconds; t = Time::time() - start) {
        updateEvent.Raise(Lerp(from, to, t / seconds));
        co_await NextFrame{};
    }
    updateEvent.Raise(to);
}

Routine GameAssetManager::LoadSceneLevel() {
    co_await NextFrame{};
    if (std::optional<std::string> name = FirstSceneName(m_bundleSceneLevel))
        Engine::Current().scenes().LoadScene(*name);
}

const std::string* GameAssetManager::GetLevel(const std::string& levelName) const {
    return m_bundleLevel ? m_bundleLevel->GetAsset("level-" + levelName) : nullptr;
}

}  // namespace bopli
