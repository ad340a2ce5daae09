// LLVMFuzzerInitialize of every fuzz target: silences the log, whose lines every rejected input
// would print, and handles -write_seeds=DIR.
#include "fuzz/support/Seeds.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/Log.h"

namespace bopli::fuzz {

// Being weak, this gives way at link time to a target's own Seeds; targets without one get an
// empty list.
__attribute__((weak)) std::vector<Seed> Seeds() {
    return {};
}

namespace {

// Makes the directory if needed and replaces files of the same name. A failure ends the process
// with status 1.
void WriteSeeds(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    for (const Seed& seed : Seeds()) {
        const std::filesystem::path file = directory / seed.name;
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()),
                  static_cast<std::streamsize>(seed.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "%s: cannot write\n", file.c_str());
            std::exit(1);
        }
    }
}

}  // namespace

}  // namespace bopli::fuzz

// libFuzzer calls this once, before the first input. The log is silenced first, so making seeds
// prints no log lines either.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    bopli::Log::SetSink([](bopli::LogLevel, std::string_view) {});
    constexpr std::string_view kWriteSeeds = "-write_seeds=";
    for (int i = 1; i < *argc; ++i) {
        const std::string_view argument = (*argv)[i];
        if (argument.starts_with(kWriteSeeds)) {
            bopli::fuzz::WriteSeeds(argument.substr(kWriteSeeds.size()));
            // Leaves before any fuzzing starts, so a run with this flag only writes seeds.
            std::exit(0);
        }
    }
    return 0;
}
