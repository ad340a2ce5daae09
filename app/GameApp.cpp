/*
 * Builds and tears down the running game around one Engine. The constructor settles the settings,
 * picks the progress store and the audio backend, puts the long-lived services in the persistent
 * scene and requests the loading scene; frames run later, through RunHeadless, RunWindow or calls
 * on engine(). Settings::Current() and Preferences are process-wide, so they are filled in before
 * the services are created, and a second GameApp replaces them.
 */
#include "app/GameApp.h"

#include "engine/assets/ResourceLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipFolder.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/boot/BootScenes.h"
#include "game/core/GameAssetManager.h"
#include "game/core/SocialEventsManager.h"
#include "game/core/SoundManager.h"
#include "game/services/AnalyticsUploader.h"

namespace bopli {

GameApp::GameApp(Settings settings, bool headless, ProgressStore progress)
    : m_settings(std::move(settings)) {
    // A headless run is a check or a tool: it reaches no server it was not pointed at and plays
    // no advert it was not asked for.
    if (headless && !m_settings.serverAddressGiven)
        m_settings.onlineServices = false;
    if (headless && m_settings.adProvider.empty())
        m_settings.adProvider = "none";
    // Copied after the headless adjustments, so code reading Settings::Current() sees the same
    // values as settings(), such as an adProvider of "none".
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
    ResourceLoader& resources = m_engine.System<ResourceLoader>();
    if (!m_settings.resourceDirectory.empty())
        resources.SetDirectory(m_settings.resourceDirectory);
    m_sound = &m_engine.scenes()
                   .persistentScene()
                   .CreateObject("SoundManager")
                   .AddComponent<SoundManager>();
    if (headless)
        LoadClips();

    GameObject& analytics = m_engine.scenes().persistentScene().CreateObject("AnalyticsUploader");
    // The object stays inactive until the queue file is set, so the uploader does not become
    // active without its path. In-memory progress gives an empty path instead of one in the data
    // directory.
    analytics.SetActive(false);
    analytics.AddComponent<AnalyticsUploader>().SetQueueFile(
        progress == ProgressStore::File ? m_settings.dataDirectory / "analytics.jsonl"
                                        : std::filesystem::path());
    analytics.SetActive(true);
    m_engine.scenes()
        .persistentScene()
        .CreateObject("SocialEventsManager")
        .AddComponent<SocialEventsManager>();

    // Subscribed before the loading scene is requested, so a failure early in the boot is not
    // missed. The handler captures this, which is why the destructor removes it by its token.
    m_bootFailedToken =
        GameAssetManager::failedEvent.Add([this](const std::string&) { m_bootFailed = true; });
    BootScenes::Register(m_engine.scenes());
    m_engine.scenes().LoadScene(BootScenes::kLoading);
}

GameApp::~GameApp() {
    if (AnalyticsUploader::instance)
        AnalyticsUploader::instance->Flush();
    m_engine.Quit();  // saves the progress, if the boot loaded it
    GameAssetManager::failedEvent.Remove(m_bootFailedToken);
}

void GameApp::LoadClips() {
    AudioSystem& audio = m_engine.System<AudioSystem>();
    const auto folder = m_engine.System<ResourceLoader>().directory() / "audio";
    // A load error is logged and the game goes on; the SoundManager then gets whatever clips the
    // audio system holds.
    if (auto loaded = LoadClipFolder(audio.clips(), folder, audio.backend()); !loaded.ok())
        Log::Error("audio clips: {}", loaded.error());
    m_sound->m_clips = audio.clips().All();
}

void GameApp::RunHeadless(float seconds) {
    m_engine.RunSeconds(seconds);
}

int GameApp::RunWindow(FrontEndOptions options) {
    // The caller's callback is moved out first, because the new one replaces it in the same field;
    // it then runs after the clips are loaded.
    auto then = std::move(options.afterFirstFrame);
    options.afterFirstFrame = [this, then = std::move(then)] {
        LoadClips();
        if (then)
            then();
    };
    return FrontEnd(m_engine, std::move(options)).Run();
}

}  // namespace bopli
