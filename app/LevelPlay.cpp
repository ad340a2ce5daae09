/*
 * Plays one level with a scripted timeline and reports how it ended. In LevelRun, event handlers
 * note the start of play and any failure while a frame runs, and Advance, called after the frame,
 * turns them into an outcome or leaves the run going. Play loops over frames headless; RunLevelFps
 * instead lets the window's loop call Advance and measures frame times. Results are read from
 * MainModel's global state, so a run needs its GameApp alive and no second game playing in the
 * process.
 */
#include "app/LevelPlay.h"

#include <SDL_timer.h>
#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "app/GameApp.h"
#include "app/LevelAlone.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/FrontEnd.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RasterRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/boot/BootScenes.h"
#include "game/core/Analytics.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/MainModel.h"

namespace bopli {

namespace {

// Advance compares outcomes by address, so the code here must return these constants and not equal
// literals. TracePath matches the text "failed".
constexpr const char* kCompleted = "completed";
constexpr const char* kFailed = "failed";
constexpr const char* kTimeout = "timeout";
constexpr const char* kScreenshot = "screenshot";
// The analytics event of GameController::FailLevel.
constexpr const char* kFailLevelEvent = "FAIL_LEVEL";
// Game seconds a run may spend before play begins on top of its limit.
constexpr float kOpeningAllowance = 5;
// A frame this long shows as a stutter at 60 frames per second (one frame shown twice).
constexpr double kLateFrame = 1.5 / 60;

// Seconds of CPU time the process has used, on all its threads.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A headless play runs in frames of this length.
constexpr float kFrameSeconds = 1.0f / 60;

int CountStars(Engine& engine) {
    int stars = 0;
    engine.scenes().ForEachScene([&](Scene& scene) {
        stars += static_cast<int>(scene.FindGameObjectsWithTag(GameConstant::TAG_STAR).size());
    });
    return stars;
}

// One play: follows the boot into the level scene and watches the level hub for the end.
class LevelRun {
public:
    LevelRun(Engine& engine, ScriptedInput input, LevelPlayObserver* observer)
        : m_engine(engine), m_input(std::move(input)), m_observer(observer) {
        // The handlers capture this, so the destructor removes them, and the deleted copies keep
        // one set of handlers to one object.
        m_readyToken = GameController::readyEvent.Add([this] { OnPlayBegins(); });
        // Without adverts the revive offer cannot be taken; with them the offer's timeline
        // plays on, and the level fails when the offer runs out.
        m_reviveToken = GameController::reviveEvent.Add([this](int) {
            // Read when the offer comes. GameApp turns an empty provider into "none" for headless
            // runs, so there the first revive offer ends the play unless a provider was named.
            const std::string& ads = Settings::Current().adProvider;
            if (ads == "none" || ads == "off")
                Fail("no hearts left");
        });
        m_analyticsToken = Analytics::loggedEvent.Add([this](const AnalyticsEvent& event) {
            if (event.name == kFailLevelEvent)
                Fail("the level failed");
        });
        m_bootToken = GameAssetManager::failedEvent.Add(
            [this](const std::string& message) { Fail("the boot failed: " + message); });
    }
    ~LevelRun() {
        GameController::readyEvent.Remove(m_readyToken);
        GameController::reviveEvent.Remove(m_reviveToken);
        Analytics::loggedEvent.Remove(m_analyticsToken);
        GameAssetManager::failedEvent.Remove(m_bootToken);
    }
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    LevelPlayResult Play(const LevelPlayOptions& options) {
        // The run sees the screenshot's size from the start: the camera and the HUD fit it.
        auto& render = m_engine.System<RenderSystem>();
        render.SetScreenSizeWithoutBackend(options.screenshotSize);
        if (options.drawFrames)
            render.SetBackend(std::make_unique<NullRenderBackend>(options.screenshotSize));
        else
            render.ClearBackend();
        const char* outcome = nullptr;
        while (!outcome) {
            // One frame, then its outcome, then the observer, which therefore also sees the frame
            // in which play began and the one that ended it. OnEnd follows while the engine still
            // exists.
            m_engine.RunFrames(1);
            outcome = Advance(options);
            if (m_observer && m_startTime)
                m_observer->OnFrame(m_engine);
        }
        if (m_observer)
            m_observer->OnEnd(m_engine);
        LevelPlayResult result;
        result.level = options.level;
        result.outcome = outcome;
        result.time = m_startTime ? Time::time() - *m_startTime : 0;
        // Ten stars at the start with 3 left give 7. When play did not begin the total is 0, and
        // the clamp makes the count 0 too.
        result.stars = std::clamp(m_starTotal - MainModel::remainPoint, 0, m_starTotal);
        result.coins = MainModel::levelCoin;
        result.health = MainModel::health;
        result.hearts = MainModel::totalHeart;
        return result;
    }

    // Whether the level's play has begun (the opening iris is over).
    bool playing() const { return m_startTime.has_value(); }

    // Called after each frame: the outcome once there is one. A play asked for a screenshot
    // that ends before its time takes the frame of the end.
    const char* Advance(const LevelPlayOptions& options) {
        const char* outcome = Outcome(options);
        // An ending before the screenshot's time still yields a picture if play had begun: a level
        // completed at 8 s with a shot asked for at 10 s gives kScreenshot, not kCompleted.
        if (!outcome || options.screenshotPath.empty() || outcome == kScreenshot || !m_startTime)
            return outcome;
        Log::Info(
            "level {}: {} after {:.2f} s, before the {} s asked for; the screenshot shows "
            "the end",
            options.level, outcome, Time::time() - *m_startTime, options.screenshotAfter);
        return TakeScreenshot(options) ? kScreenshot : kFailed;
    }

    const char* Outcome(const LevelPlayOptions& options) {
        const std::string& scene = m_engine.activeScene().name();
        // Completion is tested first, so a frame that both completes the level and records a
        // failure counts as completed.
        if (MainModel::levelResult && MainModel::levelResult->isComplete && m_startTime)
            return kCompleted;
        if (m_failure) {
            Log::Info("level {}: {}", options.level, *m_failure);
            return kFailed;
        }
        if (m_scripted && !m_scripted->error().empty()) {
            Log::Error("{}", m_scripted->error());
            return kFailed;
        }
        if (m_engine.quitRequested()) {
            Log::Error("level {}: the game quit", options.level);
            return kFailed;
        }
        switch (m_stage) {
            case Stage::Booting:
                // Asked again after each frame until the level opens; the new stage then prevents
                // a second opening.
                switch (OpenLevelAlone(m_engine, options.level)) {
                    case LevelAloneState::Booting:
                        break;
                    case LevelAloneState::Unknown:
                        return kFailed;
                    case LevelAloneState::Opening:
                        // Read when the level scene opens, a frame later.
                        MainModel::totalHeart = options.hearts;
                        MainModel::totalCoin = options.coins;
                        m_stage = Stage::Opening;
                        break;
                }
                break;
            case Stage::Opening:
                if (scene == BootScenes::kLevel)
                    m_stage = Stage::Playing;
                break;
            case Stage::Playing:
                // A completed level has returned above, so leaving the scene here counts as a
                // failure.
                if (scene != BootScenes::kLevel) {
                    Log::Error("level {}: the level scene closed before the level was completed",
                               options.level);
                    return kFailed;
                }
                break;
        }
        // Until play begins (boot, build and the opening iris) the limit counts from the
        // run's start, with the opening's seconds on top.
        const float elapsed =
            m_startTime ? Time::time() - *m_startTime : Time::time() - kOpeningAllowance;
        // The small margin absorbs float rounding, so a shot at 2 s is not put off by a frame.
        // This test precedes the limit, so a shot due at the limit itself is still taken.
        if (!options.screenshotPath.empty() && m_startTime &&
            elapsed + 1e-4f >= options.screenshotAfter)
            return TakeScreenshot(options) ? kScreenshot : kFailed;
        // With a limit of 120, play may last 120 s, and a run whose play does not begin stops when
        // Time::time() reaches 125.
        return elapsed + 1e-4f >= options.limitSeconds ? kTimeout : nullptr;
    }

private:
    enum class Stage { Booting, Opening, Playing };

    // Draws the next frame through the software renderer and writes it.
    bool TakeScreenshot(const LevelPlayOptions& options) {
        auto& render = m_engine.System<RenderSystem>();
        render.SetBackend(
            std::make_unique<RasterRenderBackend>(static_cast<int>(options.screenshotSize.x),
                                                  static_cast<int>(options.screenshotSize.y)));
        // The request precedes the frame that is to fill it, and saved stays false unless the
        // callback reports success within that frame.
        bool saved = false;
        render.RequestScreenshot(options.screenshotPath, [&saved](bool ok) { saved = ok; });
        m_engine.RunFrames(1);
        return saved;
    }

    // The timeline starts with play, once the opening iris has opened.
    void OnPlayBegins() {
        // The timeline has left m_input by then, so a second handover would pass on a moved-from
        // one.
        if (m_startTime)
            return;  // a reload of the same run: the timeline goes on
        m_startTime = Time::time();
        m_starTotal = CountStars(m_engine);
        m_scripted = &PlayTimeline(m_engine, std::move(m_input));
    }

    void Fail(std::string reason) {
        // Keeps the first reason, as later events may follow from it. It is just recorded here,
        // during the frame; Outcome returns the failure afterwards.
        if (!m_failure)
            m_failure = std::move(reason);
    }

    Engine& m_engine;
    ScriptedInput m_input;
    const ScriptedInput* m_scripted = nullptr;  // the timeline playing, owned by the input
    LevelPlayObserver* m_observer;
    Stage m_stage = Stage::Booting;
    std::optional<float> m_startTime;
    int m_starTotal = 0;
    std::optional<std::string> m_failure;
    Event<>::Token m_readyToken = 0;
    Event<int>::Token m_reviveToken = 0;
    Event<const AnalyticsEvent&>::Token m_analyticsToken = 0;
    Event<std::string>::Token m_bootToken = 0;
};

// The result line; the exit status is 0 for the outcome asked for.
int Report(const LevelPlayResult& result, std::ostream& out, const char* success) {
    out << result.ToJson() << std::endl;
    return result.outcome == success ? 0 : 1;
}

}  // namespace

std::string LevelPlayResult::ToJson() const {
    // ordered_json writes the keys in the order they are set here; the plain json type would sort
    // them.
    nlohmann::ordered_json json;
    json["level"] = level;
    json["outcome"] = outcome;
    // Rounded to milliseconds as a double, so 12.34567 prints as 12.346 without a float's stray
    // digits.
    json["time"] = std::round(static_cast<double>(time) * 1000) / 1000;
    json["stars"] = stars;
    json["coins"] = coins;
    json["health"] = health;
    json["hearts"] = hearts;
    return json.dump();
}

void MoveTimeline(ScriptedInput& input, const TimelineMove& move) {
    // A move of -3 frames shifts the times by -0.05 s. Jitter is applied on top: with jitterFrames
    // 2 the draws are whole frames from -2 to 2, and the seed makes them repeat on the same
    // standard library.
    if (move.frames != 0)
        input.MoveTimes([&] { return static_cast<float>(move.frames) * kFrameSeconds; });
    if (move.jitterFrames > 0) {
        std::mt19937 random(move.jitterSeed);
        std::uniform_int_distribution<int> frames(-move.jitterFrames, move.jitterFrames);
        input.MoveTimes([&] { return static_cast<float>(frames(random)) * kFrameSeconds; });
    }
}

LevelPlayResult PlayLevel(Settings settings, const LevelPlayOptions& options, ScriptedInput input,
                          LevelPlayObserver* observer) {
    MoveTimeline(input, options.move);
    // Declared before the run and so destroyed after it, because LevelRun holds a reference to
    // this game's engine.
    GameApp app(std::move(settings), true, ProgressStore::InMemory);
    LevelRun run(app.engine(), std::move(input), observer);
    return run.Play(options);
}

int RunLevelScreenshot(Settings settings, const LevelPlayOptions& options, std::ostream& out) {
    // An empty timeline is used when no script is named, so a level can be pictured without input.
    ScriptedInput input({});
    if (!options.script.empty()) {
        ScriptParseResult script = ScriptedInput::Load(options.script);
        if (!script) {
            Log::Error("{}", script.error);
            return 1;
        }
        input = std::move(*script.input);
    }
    // Success is a written picture, even of a play that ended early.
    return Report(PlayLevel(std::move(settings), options, std::move(input)), out, kScreenshot);
}

int RunLevelFps(Settings settings, const LevelPlayOptions& options, float seconds,
                const WindowOptions& window, std::ostream& out) {
    ScriptedInput input({});
    if (!options.script.empty()) {
        ScriptParseResult script = ScriptedInput::Load(options.script);
        if (!script) {
            Log::Error("{}", script.error);
            return 1;
        }
        input = std::move(*script.input);
    }
    // Not headless, so frames do not wait for background work as they do in a check.
    GameApp app(std::move(settings), false, ProgressStore::InMemory);
    LevelRun run(app.engine(), std::move(input), nullptr);
    std::optional<Uint64> start;
    Uint64 previous = 0;
    int frames = 0, late = 0;
    double elapsed = 0, slowest = 0, cpuStart = 0, cpu = 0;
    Vector2 frameSize;
    FrontEndOptions front;
    front.window = window;
    // Takes the place of Play's loop. Advance runs before play too, because it drives the boot; an
    // outcome before the time is up ends the measuring early.
    front.afterFrame = [&] {
        if (run.Advance(options))
            return false;
        if (!run.playing())
            return true;
        const Uint64 now = SDL_GetPerformanceCounter();
        const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        // The first frame of play just sets the base, so 601 calls measure 600 frames.
        if (!start) {
            start = now;
            cpuStart = ProcessCpuSeconds();
        } else {
            ++frames;
            const double frame = static_cast<double>(now - previous) / frequency;
            slowest = std::max(slowest, frame);
            // The bar is 25 ms: a frame of 16.7 ms passes, one of 33.3 ms counts as late.
            late += frame > kLateFrame;
        }
        previous = now;
        elapsed = static_cast<double>(now - *start) / frequency;
        cpu = ProcessCpuSeconds() - cpuStart;
        frameSize = app.engine().System<RenderSystem>().screenSize();
        return elapsed < seconds;
    };
    // elapsed stays 0 when play did not get past its first frame; leaving here keeps it out of the
    // division below.
    if (app.RunWindow(std::move(front)) != 0 || elapsed <= 0)
        return 1;
    out << fmt::format(
               "level {}: {} frames of {}x{} in {:.2f} s of windowed play, the slowest {:.1f} "
               "ms, {} over {:.0f} ms",
               options.level, frames, frameSize.x, frameSize.y, elapsed, slowest * 1000, late,
               kLateFrame * 1000)
        << std::endl;
    out << fmt::format("FIGURE windowed_fps {:.1f} fps", frames / elapsed) << std::endl;
    if (frames > 0) {
        // CPU time adds up all threads, so the figure can exceed the frame's own length; 1.2 s
        // over 600 frames gives 2.00 ms.
        out << fmt::format("FIGURE windowed_cpu_per_frame {:.2f} ms", cpu * 1000 / frames)
            << std::endl;
    }
    return 0;
}

int RunLevelPlay(Settings settings, const LevelPlayOptions& options, std::ostream& out) {
    ScriptParseResult script = ScriptedInput::Load(options.script);
    if (!script) {
        Log::Error("{}", script.error);
        return 1;
    }
    // Success here means the level was completed, so a timeout gives exit status 1.
    return Report(PlayLevel(std::move(settings), options, std::move(*script.input)), out,
                  kCompleted);
}

}  // namespace bopli
