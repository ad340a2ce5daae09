// Fuzz target for the Tiled map parser. Built with clang it is a libFuzzer target
// (BOPLI_LIBFUZZER); otherwise it is a program that runs the inputs named on its command line,
// e.g. a corpus of maps:  tiled_map_fuzz tests/data/levels/*.tmj
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/TiledMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> problems;
    const auto map = bopli::TiledMap::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", problems);
    if (map) {
        for (const bopli::TiledObject& object : map->objects()) {
            map->PoseOf(object);
            map->WorldPoints(object);
        }
    }
    return 0;
}

#ifndef BOPLI_LIBFUZZER
#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << argv[i] << ": cannot open\n";
            return 1;
        }
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    return 0;
}
#endif
