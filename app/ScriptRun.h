#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/core/Settings.h"

namespace bopli {

// `bopli --headless --script FILE [--seconds LIMIT]`: the whole game from its boot, driven by
// an input timeline from the first frame (keys, and taps on on-screen objects by name), without
// touching the saved progress, in frames of exactly 1/60 s.
struct ScriptRunResult {
    std::string outcome;  // "finished", or "error" when a line could not be played
    std::string error;
    float time = 0;
    std::string scene;  // the scene open at the end
    int mapLevel = 0;
    std::vector<float> levelStarts;  // game seconds at which each level started, to time lines
    int levelsCompleted = 0;
    int levelsFailed = 0;
    int coins = 0;
    int hearts = 0;
    int skin = 0;  // the skin worn at the end

    // One line: {"outcome", "time", "scene", "mapLevel", "levelStarts", "levelsCompleted", ...}.
    std::string ToJson() const;
};

// Runs until a few seconds after the timeline has played out, or for `limitSeconds` when given
// (then a timeline that has not played out by the end is an error).
ScriptRunResult RunGameScript(Settings settings, const std::string& scriptPath,
                              std::optional<float> limitSeconds);

// Prints the result line; exit status 0 unless the timeline could not be read or played.
int RunScript(Settings settings, const std::string& scriptPath, std::optional<float> limitSeconds,
              std::ostream& out);

}  // namespace bopli
