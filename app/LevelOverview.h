#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/LevelPlay.h"
#include "engine/core/Math.h"
#include "game/core/Settings.h"

namespace bopli {

// `bopli --overview FILE.png --level NAME [--script FILE] [--width W] [--trace FILE]`: plays the
// level from its timeline headless, then draws the whole level at a small scale with the ball's
// path traced over it. The height follows the level's borders.
struct LevelOverviewOptions {
    std::string level;
    // The timeline; by default SCRIPT_DIR/NAME.script, or without coins
    // SCRIPT_DIR/NAME.no-boosts.script where a boss level has one.
    std::string script;
    std::string scriptDir = "content/levels";
    int width = 1600;
    float limitSeconds = 120;  // game time the play may take
    int coins = 0;             // the player's coins (a boss level's timeline buys boosts)
    // When set, the ball's position at every frame of play is written there as lines
    // "<seconds> <x> <y>" (world units), for tools that time a timeline by positions.
    std::string tracePath;
    TimelineMove move;  // the timeline's times moved, as for a play
};

// Prints the play's result line; 0 once the picture is written, whatever the play's outcome.
int RunLevelOverview(Settings settings, const LevelOverviewOptions& options,
                     const std::string& path, std::ostream& out);

// `bopli --overview-all DIR [--width W]`: an overview of every level of the default order,
// DIR/NN-NAME.png, and all of them in order on DIR/contact-sheet.png (two columns, read
// left to right). Prints one result line per level; 0 when every picture was written.
int RunOverviewAll(Settings settings, const LevelOverviewOptions& options, const std::string& dir,
                   std::ostream& out);

// The ball's position at every frame of a headless play of the level with the timeline;
// none when the timeline cannot be read or the game's resources have no such level.
std::optional<std::vector<Vector2>> TracePath(const Settings& settings, const std::string& level,
                                              const std::string& script);

}  // namespace bopli
