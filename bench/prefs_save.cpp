// Saving the whole progress of a long-time player to the on-disk store.
//
// The progress is loaded from the store first, as at boot: a save before that is refused (it
// would overwrite progress it never read). Each save changes the coins, so every one commits a
// real write; after the run the store is opened again from its file and must hold the last
// coins, or the benchmark fails.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "BenchFigures.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameConstant.h"
#include "game/core/MainModel.h"

namespace {

// Sets up MainModel's static fields for the benchmark. They outlive a single call, so a repeated
// run starts from whatever the last one left.
void FillFullProgress() {
    using bopli::MainModel;
    // Emptied before refilling, so a second call still gives 110 skins instead of 220.
    MainModel::unlockSkins.clear();
    for (int skin = 1; skin <= 110; ++skin)
        MainModel::unlockSkins.push_back(skin);
    MainModel::totalCoin = 1'234'567;
    MainModel::totalHeart = 42;
    MainModel::keyQuantity = 7;
    MainModel::spinQuatity = 3;
    MainModel::nexMapBoss = 120;
    MainModel::lastMapBoss = 100;
    MainModel::nextBossName = "boss2";
}

std::vector<double> g_samplesUs;
bool g_lastSaveOnDisk = false;

void BM_SaveAllInfo(benchmark::State& state) {
    using namespace bopli;
    const auto dir = std::filesystem::temp_directory_path() / "bopli-bench-prefs";
    std::filesystem::remove_all(dir);
    Preferences::Use(KeyValueStore::Open(dir / "prefs.db"));
    MainModel::LoadUserInfo();
    FillFullProgress();
    for (auto _ : state) {
        ++MainModel::totalCoin;  // a real change each time
        auto start = std::chrono::steady_clock::now();
        MainModel::SaveAllInfo();
        auto end = std::chrono::steady_clock::now();
        g_samplesUs.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    Preferences::Use(KeyValueStore::Open(dir / "prefs.db"));
    g_lastSaveOnDisk =
        Preferences::Store().GetInt(GameConstant::PLAYER_PREF_USER_COIN) == MainModel::totalCoin;
    Preferences::Use(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAllInfo)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!g_lastSaveOnDisk) {
        std::fprintf(stderr, "prefs_save failed: the store file does not hold the last save\n");
        return 1;
    }
    std::printf("FIGURE save_all_info_median_us %.1f us\n", bopli::Median(g_samplesUs));
    return 0;
}
