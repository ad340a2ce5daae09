#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"

namespace bopli::test {

// Frames of the engine's fixed step in one second of game time.
inline constexpr int kFramesPerSecond = 60;

// Runs frames of 1/60 s, pausing 0.5 ms of real time after each so that work on the engine's
// worker threads keeps pace with the game clock, until `done` holds or `maxFrames` ran.
// Returns whether `done` held.
inline bool RunPacedUntil(Engine& engine, const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
        engine.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
}

inline void RunPaced(Engine& engine, int frames) {
    RunPacedUntil(
        engine, [] { return false; }, frames);
}

}  // namespace bopli::test
