/*
 * Plays the whole game from its boot against an input timeline and reports where it ended as one
 * line of JSON. RunScript is the command around RunGameScript, which reads the timeline before it
 * builds the app, then steps the engine a frame at a time and copies the end state out of the
 * game's static models. Event handlers meanwhile pass signals to the timeline and add level starts
 * and outcomes to the result.
 */
#include "app/ScriptRun.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/LevelAlone.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/Analytics.h"
#include "game/core/GameController.h"
#include "game/core/MainModel.h"

namespace bopli {

namespace {

// Game time left for the last line's effect (a scene switch, a count-up) to play out.
constexpr float kSettleSeconds = 3;
// Without a limit given, a timeline stuck at a wait ends here.
constexpr float kDefaultLimitSeconds = 600;
constexpr const char* kLevelStartSignal = "level-start";

}  // namespace

std::string ScriptRunResult::ToJson() const {
    nlohmann::ordered_json json;
    json["outcome"] = outcome;
    // The key is left out of a run without an error, so its presence alone marks a failure.
    if (!error.empty())
        json["error"] = error;
    // Rounded to milliseconds in double: 12.34567 is written as 12.346, where a rounded float
    // would widen with a tail of stray digits.
    json["time"] = std::round(static_cast<double>(time) * 1000) / 1000;
    json["scene"] = scene;
    json["mapLevel"] = mapLevel;
    // Set before the loop so that a run in which no level started still has the key, as an empty
    // array.
    json["levelStarts"] = nlohmann::json::array();
    for (float start : levelStarts)
        json["levelStarts"].push_back(std::round(static_cast<double>(start) * 1000) / 1000);
    json["levelsCompleted"] = levelsCompleted;
    json["levelsFailed"] = levelsFailed;
    json["coins"] = coins;
    json["hearts"] = hearts;
    json["skin"] = skin;
    return json.dump();
}

ScriptRunResult RunGameScript(Settings settings, const std::string& scriptPath,
                              std::optional<float> limitSeconds) {
    ScriptRunResult result;
    // An unreadable timeline returns here, before the app is built and any handler is added, so
    // there is nothing to undo and the other fields keep their defaults.
    ScriptParseResult script = ScriptedInput::Load(scriptPath);
    if (!script) {
        result.outcome = "error";
        result.error = script.error;
        return result;
    }
    GameApp app(std::move(settings), true, ProgressStore::InMemory);
    Engine& engine = app.engine();
    const float limit = limitSeconds.value_or(kDefaultLimitSeconds);
    ScriptedInput& input = PlayTimeline(engine, std::move(*script.input));

    // "wait level-start" in a timeline waits for the next level's play to begin (once its
    // opening iris has opened), where a level's own timeline starts.
    const auto levelToken =
        GameController::readyEvent.Add([&input] { input.Signal(kLevelStartSignal); });
    // A new scene starts with no key held, as a level played on its own does.
    const auto sceneToken =
        engine.scenes().sceneLoadedEvent.Add([&input](Scene&) { input.ReleaseKeys(); });
    // Times in the result count from here, and events logged while the app was being built are not
    // in the counts.
    const float start = Time::time();
    const auto token = Analytics::loggedEvent.Add([&result, start](const AnalyticsEvent& event) {
        if (event.name == "LEVEL_START")
            result.levelStarts.push_back(Time::time() - start);
        result.levelsCompleted += event.name == "COMPLETE_LEVEL" ? 1 : 0;
        result.levelsFailed += event.name == "FAIL_LEVEL" ? 1 : 0;
    });
    std::optional<float> finishedAt;
    // The 1e-4 absorbs the rounding of summed float frame times: with a limit of 1 s, 60 frames
    // may add up to 0.99999, which would otherwise let a 61st frame run.
    while (Time::time() - start + 1e-4f < limit && input.error().empty() &&
           !engine.quitRequested()) {
        engine.RunFrames(1);
        if (!finishedAt && input.finished())
            finishedAt = Time::time();
        // With a limit given this exit is off, and the game runs on to the limit even after the
        // timeline has played out.
        if (finishedAt && !limitSeconds && Time::time() - *finishedAt + 1e-4f >= kSettleSeconds)
            break;
    }
    if (!finishedAt && input.error().empty())
        result.error =
            fmt::format("{}: the timeline had not played out after {} s", scriptPath, limit);
    // The events are static and outlive this call, while the handlers hold references to its
    // locals, so each one must be removed before returning.
    Analytics::loggedEvent.Remove(token);
    GameController::readyEvent.Remove(levelToken);
    engine.scenes().sceneLoadedEvent.Remove(sceneToken);

    // The timeline's own error names the cause, so it is the one reported.
    if (!input.error().empty())
        result.error = input.error();
    result.outcome = result.error.empty() ? "finished" : "error";
    result.time = Time::time() - start;
    // Read while the app still exists, as it is destroyed on return.
    result.scene = engine.activeScene().name();
    result.mapLevel = MainModel::GetMapLevel();
    result.coins = MainModel::totalCoin;
    result.hearts = MainModel::totalHeart;
    result.skin = MainModel::currentSkin;
    return result;
}

int RunScript(Settings settings, const std::string& scriptPath, std::optional<float> limitSeconds,
              std::ostream& out) {
    const ScriptRunResult result = RunGameScript(std::move(settings), scriptPath, limitSeconds);
    if (!result.error.empty())
        Log::Error("{}", result.error);
    out << result.ToJson() << std::endl;
    return result.outcome == "finished" ? 0 : 1;
}

}  // namespace bopli
