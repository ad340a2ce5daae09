// Frame time of a level in play, headless: the game boots, opens the level scene on one level
// and replays the level's own timeline, frames of 1/60 s of game time back to back.
//
// Method: for each level, a fresh engine (a fresh install, online services off, so that it
// boots home and no fetched configuration replaces the level order) opens the level scene on
// that level, checks that the level built is that one, and plays the first kPlayFrames frames
// after it is built (all levels are still in play then: none completes in under 5 s); the
// wall-clock time of those frames, over their count, is the run's mean frame time. Each level is
// played kRuns times, alternating, and its median run is kept. The reference is the starter level
// "roll-and-jump", 150 units long like the new ones. The new levels hold some 30-40 objects;
// the largest level of the default order (the most objects in its map file, found when the
// benchmark runs) is played too.
//
// level_frame_us: the median frame time of the busiest new level (the slowest of the three);
// level_frames_per_second: simulated frames it plays per second of wall time;
// level_frame_ratio: its frame time over the starter level's;
// level_frame_largest_us: the median frame time of the largest level of the order;
// level_frame_largest_ratio: that over the starter level's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BenchFigures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/storage/Preferences.h"
#include "game/boot/BootScenes.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameController.h"
#include "game/core/MainModel.h"
#include "game/core/Settings.h"
#include "game/gameplay/Player.h"

namespace {

using namespace bopli;
using Clock = std::chrono::steady_clock;

constexpr int kPlayFrames = 300;  // 5 s of play
constexpr int kRuns = 7;
constexpr int kBootFrameLimit = 20000;
const char* const kReference = "roll-and-jump";
const char* const kNewLevels[] = {"flyers-and-shooter", "walkers-and-follower", "saws-and-maces"};
const std::string kContent = BOPLI_SOURCE_DIR "/content";

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// The objects of a map's object layers, in groups too.
int CountObjects(const nlohmann::json& layers) {
    int count = 0;
    for (const nlohmann::json& layer : layers) {
        if (layer.value("type", "") == "objectgroup")
            count += static_cast<int>(layer.value("objects", nlohmann::json::array()).size());
        else if (layer.value("type", "") == "group")
            count += CountObjects(layer.value("layers", nlohmann::json::array()));
    }
    return count;
}

int ObjectCount(const std::string& level) {
    const nlohmann::json map = ReadJson(kContent + "/levels/" + level + ".tmj");
    return map.is_object() ? CountObjects(map.value("layers", nlohmann::json::array())) : -1;
}

// The level of the level scene's default order with the most objects; empty if none reads.
std::string LargestLevelOfTheOrder() {
    const nlohmann::json scene = ReadJson(kContent + "/scenes/level.json");
    if (!scene.is_object() || !scene.contains("levelsSortDefault"))
        return {};
    std::string largest;
    int most = -1;
    for (const std::string& level : scene["levelsSortDefault"].get<std::vector<std::string>>()) {
        if (const int count = ObjectCount(level); count > most) {
            largest = level;
            most = count;
        }
    }
    return largest;
}

// The mean wall-clock microseconds of a frame of play, or a negative value on failure.
double PlayOnce(const std::string& level) {
    Preferences::Use(KeyValueStore::InMemory());
    Engine engine;
    engine.SetWaitForBackgroundWork(true);  // the boot's decryption ends within its frame
    BootScenes::Register(engine.scenes());
    engine.scenes().LoadScene(BootScenes::kLoading);
    bool loaded = false;
    const auto token = GameController::levelLoadedEvent.Add([&loaded] { loaded = true; });
    bool opened = false;
    for (int frame = 0; frame < kBootFrameLimit && !loaded; ++frame) {
        engine.RunFrames(1);
        if (!opened && engine.activeScene().name() == BootScenes::kMain && GameAssetManager::api) {
            MainModel::mapSortOrder = {level};
            GameAssetManager::api->OpenSceneLevel(false);
            opened = true;
        }
    }
    GameController::levelLoadedEvent.Remove(token);
    if (!loaded || !engine.activeScene().Find("level-" + level))
        return -1;
    ScriptParseResult script = ScriptedInput::Load(kContent + "/levels/" + level + ".script");
    if (!script)
        return -1;
    script.input->SetTracker([&engine] { return Player::PositionIn(engine.activeScene()); });
    engine.System<Input>().SetBackend(std::make_unique<ScriptedInput>(std::move(*script.input)));
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < kPlayFrames; ++frame)
        engine.Frame(Time::kFixedDeltaTime);
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    return us / kPlayFrames;
}

}  // namespace

int main() {
    Log::SetQuiet(true);
    Settings::Current().onlineServices = false;
    std::map<std::string, std::vector<double>> samples;
    std::vector<std::string> levels(std::begin(kNewLevels), std::end(kNewLevels));
    levels.push_back(kReference);
    const std::string largest = LargestLevelOfTheOrder();
    if (largest.empty()) {
        std::fprintf(stderr, "the default level order could not be read\n");
        return 1;
    }
    if (std::find(levels.begin(), levels.end(), largest) == levels.end())
        levels.push_back(largest);
    for (int run = 0; run < kRuns; ++run) {
        for (const std::string& level : levels) {
            const double us = PlayOnce(level);
            if (us < 0) {
                std::fprintf(stderr, "level %s could not be played\n", level.c_str());
                return 1;
            }
            samples[level].push_back(us);
        }
    }
    std::string busiest;
    double busiestUs = 0;
    for (const std::string& level : levels) {
        const double us = Median(samples[level]);
        std::printf("%-22s %8.1f us a frame, %3d objects (median of %d runs of %d frames)\n",
                    level.c_str(), us, ObjectCount(level), kRuns, kPlayFrames);
        const bool isNew =
            std::find(std::begin(kNewLevels), std::end(kNewLevels), level) != std::end(kNewLevels);
        if (isNew && us > busiestUs) {
            busiest = level;
            busiestUs = us;
        }
    }
    const double referenceUs = Median(samples[kReference]);
    std::printf("busiest new level: %s\n", busiest.c_str());
    std::printf("FIGURE level_frame_us %.1f us\n", busiestUs);
    std::printf("FIGURE level_frames_per_second %.0f fps\n", 1e6 / busiestUs);
    std::printf("FIGURE level_frame_ratio %.2f x\n", busiestUs / referenceUs);
    const double largestUs = Median(samples[largest]);
    std::printf("largest level of the order: %s, %d objects\n", largest.c_str(),
                ObjectCount(largest));
    std::printf("FIGURE level_frame_largest_us %.1f us\n", largestUs);
    std::printf("FIGURE level_frame_largest_ratio %.2f x\n", largestUs / referenceUs);
    return 0;
}
