// Fuzz target for the preferences store: the input is the store file. Whatever the file holds,
// the store opens (moving a bad file aside), reads, and saves a change that a reopened store
// reads back.
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/ScratchFile.h"
#include "fuzz/support/Seeds.h"

namespace {

using bopli::KeyValueStore;

constexpr const char* kFileName = "prefs.db";

}  // namespace

// A store file is SQLite's binary format, so the seeds are stores written by the store itself.
std::vector<bopli::fuzz::Seed> bopli::fuzz::Seeds() {
    std::vector<Seed> seeds;
    for (int entries : {0, 3, 40}) {
        // SQLite takes an empty file for an empty database.
        const std::filesystem::path file = WriteScratchFile(kFileName, {});
        {
            const auto store = KeyValueStore::Open(file);
            for (int i = 0; i < entries; ++i) {
                store->SetInt(fmt::format("level-{}", i), i * 7);
                store->SetFloat(fmt::format("volume-{}", i), 0.25f * i);
                store->SetString(fmt::format("name-{}", i), std::string(i, 'n'));
            }
            Check(store->Save(), "a seed store saves");
        }
        std::ifstream in(file, std::ios::binary);
        seeds.push_back({fmt::format("store-{}.db", entries),
                         {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using bopli::fuzz::Check;
    const std::filesystem::path file = bopli::fuzz::WriteScratchFile(kFileName, {data, size});
    {
        const auto store = KeyValueStore::Open(file);
        store->GetInt("level-1");
        store->GetFloat("volume-2");
        store->GetString("name-3");
        store->HasKey("level-39");
        store->SetInt("fuzz", 1);
        Check(store->Save(), "a store opened on any file saves");
    }
    Check(KeyValueStore::Open(file)->GetInt("fuzz") == 1, "a saved change is read back");
    return 0;
}
