#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/platform/FrontEnd.h"
#include "game/core/Settings.h"

namespace bopli {

class SoundManager;

// Where the player's progress is kept: the file of the data directory, or memory only (runs
// that must not touch the saved progress).
enum class ProgressStore { File, InMemory };

// The game process: the engine, the saved progress and the long-lived services.
class GameApp {
public:
    // Headless runs use the silent audio backend. A windowed game loads its sound clips after
    // its first frame (RunWindow; a page's loop calls LoadClips then).
    GameApp(Settings settings, bool headless, ProgressStore progress = ProgressStore::File);
    ~GameApp();

    Engine& engine() { return m_engine; }
    const Settings& settings() const { return m_settings; }
    // True once the boot stopped on a missing or damaged resource.
    bool bootFailed() const { return m_bootFailed; }

    // Frames of exactly 1/60 s, as fast as possible, for the given game time (or until quit).
    void RunHeadless(float seconds);
    // The game in a window (FrontEnd) until it quits or the options stop it: the loading
    // screen shows first, then the clips load. The FrontEnd's exit status.
    int RunWindow(FrontEndOptions options);
    // Loads the clips of the resources' audio folder and hands them to the SoundManager.
    void LoadClips();

private:
    Settings m_settings;
    Engine m_engine;
    SoundManager* m_sound = nullptr;  // in the persistent scene
    bool m_bootFailed = false;
    Event<std::string>::Token m_bootFailedToken = 0;
};

}  // namespace bopli
