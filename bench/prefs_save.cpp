// Saving the whole progress of a long-time player to the on-disk store.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "BenchFigures.h"
#include "engine/storage/Preferences.h"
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

// Kept outside the benchmark function so that main can take the median once the run is over.
std::vector<double> g_samplesUs;

void BM_SaveAllInfo(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "bopli-bench-prefs";
    std::filesystem::remove_all(dir);
    // Opened after the old directory is removed, so no data from an earlier run is loaded.
    bopli::Preferences::Use(bopli::KeyValueStore::Open(dir / "prefs.db"));
    FillFullProgress();
    for (auto _ : state) {
        // Done before the clock starts, so the sample covers the save alone.
        ++bopli::MainModel::totalCoin;  // a real change each time
        auto start = std::chrono::steady_clock::now();
        bopli::MainModel::SaveAllInfo();
        auto end = std::chrono::steady_clock::now();
        g_samplesUs.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // The store is detached before its directory is deleted.
    bopli::Preferences::Use(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAllInfo)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("FIGURE save_all_info_median_us %.1f us\n", bopli::Median(g_samplesUs));
    return 0;
}
