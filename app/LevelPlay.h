#pragma once

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Window.h"
#include "game/core/Settings.h"

namespace bopli {

// Moves the timed lines of a timeline before a play, in frames of play: all by `frames`, then
// each by its own whole number of frames in -jitterFrames..jitterFrames, drawn from the seed.
struct TimelineMove {
    int frames = 0;
    int jitterFrames = 0;
    unsigned jitterSeed = 1;
};

// `bopli --headless --level NAME --script FILE [--seconds LIMIT] [--hearts N] [--coins N]`.
struct LevelPlayOptions {
    std::string level;
    std::string script;        // the input timeline (ScriptedInput)
    float limitSeconds = 120;  // game time the level may take
    int hearts = 0;            // the player's hearts for the play: each pays for a revive
    int coins = 0;             // the player's coins for the play (boss boosts cost coins)
    // Whether every frame's drawing is collected and sorted, as in a window; off, nothing is
    // drawn until a screenshot, which changes nothing of the play.
    bool drawFrames = false;
    // When set: the frame this many game seconds after the level started is drawn through the
    // software renderer at screenshotSize and written as a PNG, and the play ends there.
    std::string screenshotPath;
    float screenshotAfter = 0;
    Vector2 screenshotSize{1280, 720};
    TimelineMove move;
};

struct LevelPlayResult {
    std::string level;
    std::string outcome;  // "completed", "failed" or "timeout"
    float time = 0;       // game seconds from the level's start to the outcome
    int stars = 0;        // stars collected (freed trapped balls count as stars)
    int coins = 0;        // coins of the level
    int health = 0;
    int hearts = 0;

    bool completed() const { return outcome == "completed"; }
    // One line: {"level":..., "outcome":..., "time":..., "stars":..., ...}.
    std::string ToJson() const;
};

// Watches a play: the overview traces the ball with it.
class LevelPlayObserver {
public:
    virtual ~LevelPlayObserver() = default;
    // After each frame of play.
    virtual void OnFrame(Engine& engine) = 0;
    // Once the outcome is known, while the level is still built.
    virtual void OnEnd(Engine& engine) = 0;
};

void MoveTimeline(ScriptedInput& input, const TimelineMove& move);

// Plays one level without a window and without touching the saved progress: boots as usual
// with the progress in memory, makes the level the whole order (so map level 0 plays it),
// opens the level scene and, from the moment the level is built, replays the input timeline
// (its times moved by options.move), in frames of exactly 1/60 s, until the level completes, fails
// (the revive offer with no hearts left, a failed level, or the level scene left without
// completing) or the limit passes. The same level and timeline give the same result every time.
LevelPlayResult PlayLevel(Settings settings, const LevelPlayOptions& options, ScriptedInput input,
                          LevelPlayObserver* observer = nullptr);

// The command: loads the timeline, plays and prints the result line. Exit status 0 when the
// level was completed, else 1 (also for an unreadable timeline, reported on stderr).
int RunLevelPlay(Settings settings, const LevelPlayOptions& options, std::ostream& out);
// `bopli --level NAME [--script FILE] --fps [--seconds S]`: plays the level in a window and
// prints the frames per second of its first S seconds of play (after the opening) as
// `FIGURE windowed_fps N fps`, and the process's CPU time per frame over them (every thread)
// as `FIGURE windowed_cpu_per_frame N ms`. 1 when there is no window or the play ends before a
// frame.
int RunLevelFps(Settings settings, const LevelPlayOptions& options, float seconds,
                const WindowOptions& window, std::ostream& out);
// Without a timeline nothing is held; for screenshots.
int RunLevelScreenshot(Settings settings, const LevelPlayOptions& options, std::ostream& out);

}  // namespace bopli
