// Frame time of a level in play, headless: the game boots, opens the level scene on one level
// and replays the level's own timeline, frames of 1/60 s of game time back to back.
//
// Method: for each level, a fresh engine plays the first kPlayFrames frames after the level
// is built (all levels are still in play then: none completes in under 5 s); the wall-clock
// time of those frames, over their count, is the run's mean frame time. Each level is played
// kRuns times, alternating, and its median run is kept. The reference is the starter level
// "roll-and-jump", 150 units long like the new ones.
//
// level_frame_us: the median frame time of the busiest new level (the slowest of the three);
// level_frames_per_second: simulated frames it plays per second of wall time;
// level_frame_ratio: its frame time over the starter level's.
#include <chrono>
#include <cstdio>
#include <map>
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
#include "game/gameplay/Player.h"

namespace {

using namespace bopli;
using Clock = std::chrono::steady_clock;

constexpr int kPlayFrames = 300;  // 5 s of play
constexpr int kRuns = 7;
constexpr int kBootFrameLimit = 20000;
const char* const kReference = "roll-and-jump";
const char* const kNewLevels[] = {"flyers-and-shooter", "walkers-and-follower", "saws-and-maces"};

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
    ScriptParseResult script =
        ScriptedInput::Load(std::string(BOPLI_SOURCE_DIR "/content/levels/") + level + ".script");
    if (!loaded || !script)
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
    std::map<std::string, std::vector<double>> samples;
    std::vector<std::string> levels(std::begin(kNewLevels), std::end(kNewLevels));
    levels.push_back(kReference);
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
        std::printf("%-22s %8.1f us a frame (median of %d runs of %d frames)\n", level.c_str(), us,
                    kRuns, kPlayFrames);
        if (level != kReference && us > busiestUs) {
            busiest = level;
            busiestUs = us;
        }
    }
    const double referenceUs = Median(samples[kReference]);
    std::printf("busiest new level: %s\n", busiest.c_str());
    std::printf("FIGURE level_frame_us %.1f us\n", busiestUs);
    std::printf("FIGURE level_frames_per_second %.0f fps\n", 1e6 / busiestUs);
    std::printf("FIGURE level_frame_ratio %.2f x\n", busiestUs / referenceUs);
    return 0;
}
