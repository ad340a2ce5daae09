#pragma once

#include <memory>

#include "engine/core/Engine.h"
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

    // Frames of exactly 1/60 s, as fast as possible, for the given game time (or until quit).
    void RunHeadless(float seconds);

private:
    Settings m_settings;
    Engine m_engine;
};

}  // namespace bopli
