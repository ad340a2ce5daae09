#include "game/boot/LoadingScene.h"

#include <vector>

#include "engine/assets/ResourceLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameUtils.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/Settings.h"
#include "game/core/StoreConfig.h"
#include "game/services/AdsManager.h"

namespace bopli {

void LoadingScene::Start() {
    Platform& platform = Engine::Current().System<Platform>();
    platform.SetKeepScreenOn(true);
    platform.SetTargetFrameRate(60);

    Listen(GameAssetManager::updateEvent, this, &LoadingScene::OnProcessUpdate);
    Listen(GameAssetManager::completeEvent, this, &LoadingScene::OnLoadResourceComplete);
    Listen(GameAssetManager::failedEvent, this, &LoadingScene::OnLoadResourceFailed);

    const Result<std::string> config = LoadStoreConfig();
    if (config.ok()) {
        MainController::LoadConfig(config.value());
    } else if (GameAssetManager::api) {
        GameAssetManager::api->Fail(m_storeConfig, config.error());
    } else {
        OnLoadResourceFailed(m_storeConfig + ": " + config.error());
    }

    m_process->SetValue(0);
    m_bar = StartRoutine(FillBar());
}

void LoadingScene::OnDestroy() {
    StopRoutine(m_bar);
}

// The configuration is small, so it is read and decrypted at once: the model must hold it
// before the first scene opens.
Result<std::string> LoadingScene::LoadStoreConfig() const {
    const auto text = Engine::Current().System<ResourceLoader>().LoadTextSync(m_storeConfig);
    if (!text.ok())
        return text;
    const auto payload = GameUtils::DecryptPayload(text.value(), Settings::Current().passPhrase);
    if (!payload.ok())
        return Result<std::string>::Failure(payload.error());
    std::string json(payload.value().begin(), payload.value().end());
    // A damaged file may still decrypt: what it holds must read as a store configuration.
    std::vector<std::string> problems;
    StoreConfig::Parse(json, problems);
    if (!problems.empty())
        return Result<std::string>::Failure(problems.front());
    return json;
}

// The bar shows the fixed fill only.
void LoadingScene::OnProcessUpdate(float) {}

void LoadingScene::OnLoadResourceComplete() {
    if (m_failed || !GameAssetManager::api)
        return;
    AdsManager::LoadBaner();
    if (MainModel::CheckForcePlayTutorial()) {
        GameAssetManager::api->OpenSceneLevel(true);
    } else {
        GameAssetManager::api->OpenSceneMain(true);
    }
}

// The first failure is shown: later ones tend to follow from it. A boot that failed never
// plays, so what the model holds must not overwrite the saved progress when the game quits.
void LoadingScene::OnLoadResourceFailed(std::string message) {
    if (m_failed)
        return;
    m_failed = true;
    MainModel::progressLoaded = false;
    if (m_message)
        m_message->text = std::move(message);
}

// Linear from 0 to 1 in kBarSeconds of game time; exactly 1 once they have passed.
Routine LoadingScene::FillBar() {
    constexpr float kEpsilon = 1e-5f;  // as the routine clock's, against float drift
    const float start = Time::time();
    for (float elapsed = 0; elapsed + kEpsilon < kBarSeconds; elapsed = Time::time() - start) {
        m_process->SetValue(elapsed / kBarSeconds);
        co_await NextFrame{};
    }
    m_process->SetValue(1);
}

}  // namespace bopli
