// Fuzz target for the Tiled map parser. Built with clang it is a libFuzzer target; otherwise
// fuzz/support/StandaloneMain.cpp runs the inputs named on its command line, e.g. a corpus of
// maps:  tiled_map_fuzz tests/data/levels/*.tmj
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/TiledMap.h"
#include "fuzz/support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> problems;
    const auto map = bopli::TiledMap::Parse(bopli::fuzz::AsText(data, size), "fuzz", problems);
    if (map) {
        for (const bopli::TiledObject& object : map->objects()) {
            map->PoseOf(object);
            map->WorldPoints(object);
        }
    }
    return 0;
}
