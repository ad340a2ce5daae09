#include "app/GameApp.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/BootScenes.h"
#include "game/core/SoundManager.h"

namespace bopli {

GameApp::GameApp(Settings settings) : m_settings(std::move(settings)) {
    Settings::Current() = m_settings;
    Preferences::Use(KeyValueStore::Open(m_settings.dataDirectory / "prefs.db"));
    Log::Info("data directory: {}", m_settings.dataDirectory.string());

    GameObject& sound = m_engine.scenes().persistentScene().CreateObject("SoundManager");
    sound.AddComponent<SoundManager>();

    BootScenes::Register(m_engine.scenes());
    m_engine.scenes().LoadScene(BootScenes::kLoading);
}

GameApp::~GameApp() {
    m_engine.Quit();  // saves the progress
}

void GameApp::RunHeadless(float seconds) {
    m_engine.SetWaitForBackgroundWork(true);
    m_engine.RunSeconds(seconds);
}

}  // namespace bopli
