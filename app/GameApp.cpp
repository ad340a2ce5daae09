#include "app/GameApp.h"

#include "engine/assets/ResourceLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipFolder.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/BootScenes.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/BallAssets.h"

namespace bopli {

GameApp::GameApp(Settings settings, bool headless, ProgressStore progress)
    : m_settings(std::move(settings)) {
    Settings::Current() = m_settings;
    if (progress == ProgressStore::InMemory) {
        Preferences::Use(KeyValueStore::InMemory());
        Log::Info("progress kept in memory only");
    } else {
        Preferences::Use(KeyValueStore::Open(m_settings.dataDirectory / "prefs.db"));
        Log::Info("data directory: {}", m_settings.dataDirectory.string());
    }

    // Headless runs are the same on any machine: each frame waits for earlier background work.
    m_engine.SetWaitForBackgroundWork(headless);
    AudioSystem& audio = m_engine.System<AudioSystem>();
    if (headless) {
        audio.SetBackend(std::make_unique<NullAudioBackend>());
    } else {
        audio.SetBackend(OpenAudioBackend());
    }
    const auto clipFolder = ResourceLoader::DefaultDirectory() / "audio";
    if (auto loaded = LoadClipFolder(audio.clips(), clipFolder, audio.backend()); !loaded.ok())
        Log::Error("audio clips: {}", loaded.error());

    GameObject& sound = m_engine.scenes().persistentScene().CreateObject("SoundManager");
    sound.SetActive(false);
    sound.AddComponent<SoundManager>().m_clips = audio.clips().All();
    sound.SetActive(true);

    if (auto ball = BallAssets::LoadResources(); ball.ok()) {
        BallAssets::Shared() = std::move(ball).value();
    } else {
        Log::Error("ball: {}", ball.error());
    }

    BootScenes::Register(m_engine.scenes());
    m_engine.scenes().LoadScene(BootScenes::kLoading);
}

GameApp::~GameApp() {
    m_engine.Quit();  // saves the progress
}

void GameApp::RunHeadless(float seconds) {
    m_engine.RunSeconds(seconds);
}

}  // namespace bopli
