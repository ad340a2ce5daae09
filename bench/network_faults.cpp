// The game under hostile servers: boot time, frame time and memory of a paced, windowed-like run
// (frames of real time at 60 per second, drawn by the raster backend at 1280x720, background
// work never waited for) from the loading scene to the home and 4 s on it, with the leaderboard,
// the remote configuration and the analytics pointed at a loopback server that answers at once,
// stalls every request, sends 200 MB (declared or chunked) or drops the connection; and with
// the online services off, the normal case. Each run is a process of its own, so its peak
// memory is its own.
//
// boot_ms_*: wall time from the loading scene to the home. frame_max_ms_*: the longest frame's
// own work (the pacing sleep left out); frames_over_25ms_*: how many took longer than 25 ms.
// peak_rss_mb_*: the process's peak resident memory.
// The worst hostile run against the normal one: boot_delay_ms_worst, rss_over_normal_mb_worst.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Preferences.h"
#include "game/boot/BootScenes.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameConstant.h"
#include "game/core/Settings.h"
#include "game/services/AnalyticsUploader.h"
#include "support/HostileServer.h"
#include "support/ProcessMemory.h"

namespace {

using namespace bopli;
using Clock = std::chrono::steady_clock;
using test::HostileServer;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kHomeSeconds = 4;
constexpr double kTimeoutSeconds = 60;

struct Figures {
    double bootMs = -1;
    double frameMaxMs = 0;
    int framesOver25Ms = 0;
    int frames = 0;
    double peakRssMb = 0;
};

struct Scenario {
    const char* name;
    std::optional<HostileServer::Behaviour> behaviour;  // none: online services off
    bool released = false;                              // a stalling server that answers at once
};

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

Figures Run(const Scenario& scenario) {
    std::unique_ptr<HostileServer> server;
    Settings& settings = Settings::Current();
    settings.onlineServices = scenario.behaviour.has_value();
    if (scenario.behaviour) {
        server = std::make_unique<HostileServer>(*scenario.behaviour);
        if (scenario.released)
            server->Release();
        settings.leaderboardAddress = server->address();
    }
    // A player who has finished levels: every run opens the home, whatever the remote
    // configuration says about a first level.
    Preferences::Use(KeyValueStore::InMemory());
    Preferences::Store().SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, 3);
    Figures figures;
    {
        Engine engine;
        engine.System<RenderSystem>().SetBackend(std::make_unique<RasterRenderBackend>(1280, 720));
        GameObject& analytics = engine.scenes().persistentScene().CreateObject("AnalyticsUploader");
        analytics.AddComponent<AnalyticsUploader>();
        BootScenes::Register(engine.scenes());
        bool failed = false;
        const auto token =
            GameAssetManager::failedEvent.Add([&failed](const std::string&) { failed = true; });
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        Clock::time_point homeAt{};
        engine.scenes().LoadScene(BootScenes::kLoading);
        for (Clock::time_point tick = start; !failed;) {
            const Clock::time_point begin = Clock::now();
            engine.Frame(static_cast<float>(std::chrono::duration<double>(begin - last).count()));
            last = begin;
            const Clock::time_point end = Clock::now();
            figures.frameMaxMs = std::max(figures.frameMaxMs, Ms(end - begin));
            figures.framesOver25Ms += Ms(end - begin) > 25;
            ++figures.frames;
            if (homeAt == Clock::time_point{} && engine.activeScene().name() == BootScenes::kMain) {
                homeAt = end;
                figures.bootMs = Ms(end - start);
            }
            const bool homeDone =
                homeAt != Clock::time_point{} &&
                std::chrono::duration<double>(end - homeAt).count() >= kHomeSeconds;
            if (homeDone || std::chrono::duration<double>(end - start).count() > kTimeoutSeconds)
                break;
            tick += std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(kFrameSeconds));
            std::this_thread::sleep_until(tick);
        }
        GameAssetManager::failedEvent.Remove(token);
    }
    figures.peakRssMb = test::PeakResidentMegabytes();
    return figures;
}

// Runs the scenario in a child process and reads its figures back.
std::optional<Figures> RunApart(const Scenario& scenario) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        const Figures figures = Run(scenario);
        const bool written = write(pipeFds[1], &figures, sizeof figures) == sizeof figures;
        _exit(written ? 0 : 1);
    }
    close(pipeFds[1]);
    Figures figures;
    const bool read = ::read(pipeFds[0], &figures, sizeof figures) == sizeof figures;
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return figures;
}

}  // namespace

int main() {
    bopli::Log::SetQuiet(true);
    using Behaviour = HostileServer::Behaviour;
    const Scenario scenarios[] = {
        {"normal", std::nullopt},
        {"answering", Behaviour::Stall, true},
        {"stalled", Behaviour::Stall},
        {"huge_declared", Behaviour::HugeDeclared},
        {"huge_chunked", Behaviour::HugeChunked},
        {"dropping", Behaviour::Drop},
    };
    std::optional<Figures> normal;
    double bootDelayWorst = 0;
    double rssOverWorst = 0;
    double frameWorst = 0;
    for (const Scenario& scenario : scenarios) {
        const std::optional<Figures> figures = RunApart(scenario);
        if (!figures || figures->bootMs < 0) {
            std::fprintf(stderr, "%s: no home scene\n", scenario.name);
            return 1;
        }
        std::printf(
            "%-14s boot %8.1f ms   longest frame %6.2f ms (%d of %d over 25 ms)   peak memory "
            "%7.1f MB\n",
            scenario.name, figures->bootMs, figures->frameMaxMs, figures->framesOver25Ms,
            figures->frames, figures->peakRssMb);
        std::printf("FIGURE boot_ms_%s %.1f ms\n", scenario.name, figures->bootMs);
        std::printf("FIGURE frame_max_ms_%s %.2f ms\n", scenario.name, figures->frameMaxMs);
        std::printf("FIGURE frames_over_25ms_%s %d frames\n", scenario.name,
                    figures->framesOver25Ms);
        std::printf("FIGURE peak_rss_mb_%s %.1f MB\n", scenario.name, figures->peakRssMb);
        if (!normal) {
            normal = figures;
            continue;
        }
        bootDelayWorst = std::max(bootDelayWorst, figures->bootMs - normal->bootMs);
        rssOverWorst = std::max(rssOverWorst, figures->peakRssMb - normal->peakRssMb);
        frameWorst = std::max(frameWorst, figures->frameMaxMs);
    }
    std::printf("FIGURE boot_delay_ms_worst %.1f ms\n", bootDelayWorst);
    std::printf("FIGURE rss_over_normal_mb_worst %.1f MB\n", rssOverWorst);
    std::printf("FIGURE frame_max_ms_worst_hostile %.2f ms\n", frameWorst);
    return 0;
}
