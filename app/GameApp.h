#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "game/core/Settings.h"

namespace bopli {

// Where the player's progress is kept: the file of the data directory, or memory only (runs
// that must not touch the saved progress).
enum class ProgressStore { File, InMemory };

// The game process: the engine, the saved progress and the long-lived services.
class GameApp {
public:
    // Headless runs use the silent audio backend.
    GameApp(Settings settings, bool headless, ProgressStore progress = ProgressStore::File);
    ~GameApp();

    Engine& engine() { return m_engine; }
    const Settings& settings() const { return m_settings; }
    // True once the boot stopped on a missing or damaged resource.
    bool bootFailed() const { return m_bootFailed; }

    // Frames of exactly 1/60 s, as fast as possible, for the given game time (or until quit).
    void RunHeadless(float seconds);

private:
    Settings m_settings;
    Engine m_engine;
    bool m_bootFailed = false;
    Event<std::string>::Token m_bootFailedToken = 0;
};

}  // namespace bopli
