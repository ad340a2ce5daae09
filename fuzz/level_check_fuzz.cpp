// Fuzz target for building a level from a map: the level check parses the map, builds every
// object through its prefab and property visitor in a scratch scene, and reports what is wrong,
// one line each, without crashing on any map.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/core/Engine.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/ScratchFile.h"
#include "game/level/LevelCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using bopli::fuzz::Check;
    // Prefabs build as in the game, where an engine is always current.
    static bopli::Engine engine;
    const auto file = bopli::fuzz::WriteScratchFile("level.tmj", {data, size});
    for (const std::string& problem : bopli::CheckLevel(file.string()))
        Check(!problem.empty() && problem.find('\n') == std::string::npos,
              "each problem is one line");
    return 0;
}
