// Boot time: from process start to the first scene ready, headless, with the built resources.
//
// Method: one engine boots from the loading scene until the first scene after it ("Main" or
// "Level", printed) is active, running frames of 1/60 s of game time back to back without
// sleeping. Each boot is a fresh install (an empty in-memory preference store). Online services
// are off: no request leaves, so the figure is the game's own work, not a server's or a
// timeout's; the remote configuration then keeps its initial values, with which a fresh install
// goes home (with them on, the fetched or default values send it to the first level). The
// fixed waits (0.1 s before loading, the 3 s bar, which the scene switch does not wait for) then
// cost only the frames they span, a few microseconds each, so the wall-clock time is the work
// itself: reading the resources, decrypting them on the workers, Base64, parsing and building
// the bundles, the scene switches, plus the idle frames spun while the workers decrypt. Nothing
// is subtracted.
//
// boot_ms_beyond_waits: the first boot of the process, timed from a global constructed during
// static initialisation (before main) to the frame that made the first scene active; caches are
// cold. boot_warm_median_ms: the median of later boots in fresh engines within the process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "game/boot/BootScenes.h"
#include "game/core/GameAssetManager.h"
#include "game/core/MainModel.h"
#include "game/core/Settings.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point g_processStart = Clock::now();
constexpr auto kTimeout = std::chrono::seconds(10);

struct BootRun {
    double ms = 0;
    float gameSeconds = 0;
    long frames = 0;
    std::string scene;
    std::string failure;
};

bool InFirstScene(bopli::Engine& engine) {
    const std::string& name = engine.activeScene().name();
    return name == bopli::BootScenes::kMain || name == bopli::BootScenes::kLevel;
}

BootRun Boot(Clock::time_point from) {
    using namespace bopli;
    BootRun run;
    Preferences::Use(KeyValueStore::InMemory());
    MainModel::ResetToDefaults();
    Engine engine;
    const auto token = GameAssetManager::failedEvent.Add(
        [&run](std::string message) { run.failure = std::move(message); });
    BootScenes::Register(engine.scenes());
    engine.scenes().LoadScene(BootScenes::kLoading);
    while (!InFirstScene(engine) && run.failure.empty()) {
        engine.RunFrames(1);
        ++run.frames;
        if (Clock::now() - from > kTimeout) {
            run.failure = "no first scene after 10 s";
        }
    }
    run.ms = std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    run.gameSeconds = Time::time();
    run.scene = engine.activeScene().name();
    GameAssetManager::failedEvent.Remove(token);
    return run;
}

std::vector<double> g_warmMs;

void BM_Boot(benchmark::State& state) {
    for (auto _ : state) {
        const BootRun run = Boot(Clock::now());
        if (!run.failure.empty()) {
            state.SkipWithError(run.failure.c_str());
            return;
        }
        g_warmMs.push_back(run.ms);
    }
}
BENCHMARK(BM_Boot)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bopli::Log::SetQuiet(true);
    bopli::Settings::Current().onlineServices = false;
    const BootRun cold = Boot(g_processStart);
    if (!cold.failure.empty()) {
        std::fprintf(stderr, "boot failed: %s\n", cold.failure.c_str());
        return 1;
    }
    std::printf("first boot: %.2f ms, %ld frames, scene \"%s\" at %.3f s of game time\n", cold.ms,
                cold.frames, cold.scene.c_str(), cold.gameSeconds);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("FIGURE boot_ms_beyond_waits %.2f ms\n", cold.ms);
    if (!g_warmMs.empty()) {
        std::sort(g_warmMs.begin(), g_warmMs.end());
        std::printf("FIGURE boot_warm_median_ms %.2f ms\n", g_warmMs[g_warmMs.size() / 2]);
    }
    return 0;
}
