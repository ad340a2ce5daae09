// Drawing cost of each world's look: one level, "stars-and-coins", built with the map's world
// set to each world in turn and drawn at 1280x720 through RasterRenderBackend (its bands of
// rows on up to four threads, as the game draws), by a camera at the design size over the
// ball with the world's backdrop on it, as the level scene holds it. The same objects, the
// same view and the same frames on every side: only the look differs.
//
// Method: a run is a fresh engine that builds the level, runs kWarmFrames frames, then times
// kFrames frames one by one (wall clock, update and drawing) and keeps the median frame. Each
// world is run kRuns times, the worlds alternating, and its median run is kept.
//
// world_frame_ms_WORLD: the median frame of the level in that world;
// world_frame_one_core_ms_WORLD: the same drawn on one thread (steadier on a busy machine);
// world_frame_ratio: the slowest world's over the meadow's, on one thread.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "BenchFigures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Preferences.h"
#include "game/core/BallAssets.h"
#include "game/core/GameConstant.h"
#include "game/core/MainModel.h"
#include "game/gameplay/CameraMovement.h"
#include "game/level/LevelBuilder.h"
#include "game/render/BackgroundPainter.h"

namespace {

using namespace bopli;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kWarmFrames = 10;
constexpr int kFrames = 60;
constexpr int kRuns = 7;
const char* const kLevel = BOPLI_SOURCE_DIR "/content/levels/stars-and-coins.tmj";

std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The median frame in milliseconds, or a negative value when the level does not build.
double MedianFrame(const std::string& level, World world, bool oneCore) {
    nlohmann::json map = nlohmann::json::parse(level);
    map["properties"] = nlohmann::json::array(
        {{{"name", "world"}, {"type", "string"}, {"value", std::string(WorldName(world))}}});
    std::vector<std::string> problems;
    const auto parsed = TiledMap::Parse(map.dump(), "stars-and-coins", problems);
    if (!parsed)
        return -1;

    Preferences::Use(KeyValueStore::InMemory());
    MainModel::ResetToDefaults();
    Engine engine;
    auto& raster = engine.System<RenderSystem>().SetBackend(
        std::make_unique<RasterRenderBackend>(kWidth, kHeight));
    if (oneCore)
        raster.SetThreads(1);
    if (auto assets = BallAssets::LoadResources(); assets.ok())
        BallAssets::Shared() = std::move(assets).value();
    Scene& scene = engine.activeScene();
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    auto& view = camera.AddComponent<Camera2D>();
    view.SetOrthographicSize(CameraMovement::DESIGN_SIZE);
    GameObject& backdrop = scene.CreateObject("Background", &camera);
    backdrop.transform().SetLocalScale(
        {CameraMovement::kBackgroundOverscan, CameraMovement::kBackgroundOverscan, 1});
    backdrop.AddComponent<BackgroundPainter>(world);
    if (!LevelBuilder().Build(*parsed, scene, nullptr).ok())
        return -1;
    engine.RunFrames(1);
    const auto balls = scene.FindGameObjectsWithTag(GameConstant::TAG_PLAYER);
    if (balls.empty())
        return -1;
    const Vector3 ball = balls.front()->transform().position();
    camera.transform().SetPosition({ball.x + 4, ball.y + 1.5f, -10});

    engine.RunFrames(kWarmFrames);
    std::vector<double> frames;
    for (int i = 0; i < kFrames; ++i) {
        const Clock::time_point start = Clock::now();
        engine.Frame(Time::kFixedDeltaTime);
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    BallAssets::Shared() = BallAssets{};
    return Median(frames);
}

}  // namespace

int main() {
    Log::SetQuiet(true);
    const std::string level = ReadFile(kLevel);
    std::map<std::pair<bool, int>, std::vector<double>> runs;  // (one core, world) → run medians
    for (int run = 0; run < kRuns; ++run) {
        for (bool oneCore : {false, true}) {
            for (std::size_t w = 0; w < kWorlds.size(); ++w) {
                const double ms = MedianFrame(level, kWorlds[w], oneCore);
                if (ms < 0) {
                    std::fprintf(stderr, "%s could not be built\n", kLevel);
                    return 1;
                }
                runs[{oneCore, static_cast<int>(w)}].push_back(ms);
            }
        }
    }
    double slowest = 0;
    for (bool oneCore : {false, true}) {
        for (std::size_t w = 0; w < kWorlds.size(); ++w) {
            const double ms = Median(runs[{oneCore, static_cast<int>(w)}]);
            if (oneCore)
                slowest = std::max(slowest, ms);
            std::printf("FIGURE world_frame_%sms_%s %.2f ms\n", oneCore ? "one_core_" : "",
                        std::string(WorldName(kWorlds[w])).c_str(), ms);
        }
    }
    std::printf("FIGURE world_frame_ratio %.2f x\n", slowest / Median(runs[{true, 0}]));
    return 0;
}
