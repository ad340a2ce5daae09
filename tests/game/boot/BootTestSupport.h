#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ResourceLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "game/boot/BootScenes.h"
#include "game/core/GameAssetManager.h"
#include "game/core/MainModel.h"
#include "game/core/Settings.h"

namespace bopli::test {

inline const std::string kBuiltResources = BOPLI_BINARY_DIR "/resources";

// Holds one resource back until a given game time, then reads it at once; the others load as
// usual. Stands for a slow device without depending on the speed of this one.
class DelayedLoader : public ResourceLoader {
public:
    DelayedLoader(std::string path, float until) : m_path(std::move(path)), m_until(until) {}

    void LoadText(const std::string& path, TextHandler done) override {
        if (path != m_path) {
            ResourceLoader::LoadText(path, std::move(done));
            return;
        }
        m_held = [this, path, done = std::move(done)] { done(LoadTextSync(path)); };
    }
    void Update(float) override {
        if (m_held && Time::time() + 1e-5f >= m_until)
            std::exchange(m_held, {})();
    }

private:
    std::string m_path;
    float m_until;
    std::function<void()> m_held;
};

// An engine with the boot scenes, an in-memory preference store, the real built resources and
// the boot's events recorded. Errors are logged into `errors` instead of stderr.
class BootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Background results arrive in a fixed order, so the first failure is always the same.
        engine.SetWaitForBackgroundWork(true);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
        m_savedSettings = Settings::Current();
        Settings::Current().resourceDirectory = kBuiltResources;
        Settings::Current().onlineServices = false;  // no leaderboard, no remote values
        BootScenes::Register(engine.scenes());
        m_failedToken = GameAssetManager::failedEvent.Add(
            [this](std::string message) { failures.push_back(std::move(message)); });
        m_completeToken = GameAssetManager::completeEvent.Add([this] { ++completions; });
    }
    void TearDown() override {
        GameAssetManager::failedEvent.Remove(m_failedToken);
        GameAssetManager::completeEvent.Remove(m_completeToken);
        Settings::Current() = m_savedSettings;
        Log::SetSink({});
    }

    void Boot() { engine.scenes().LoadScene(BootScenes::kLoading); }
    std::string SceneName() { return engine.activeScene().name(); }

    Engine engine;
    std::vector<std::string> failures;
    std::vector<std::string> errors;
    int completions = 0;

private:
    Settings m_savedSettings;
    Event<std::string>::Token m_failedToken = 0;
    Event<>::Token m_completeToken = 0;
};

}  // namespace bopli::test
