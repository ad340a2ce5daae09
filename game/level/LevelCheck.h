#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/level/PrefabRegistry.h"

namespace bopli {

// Classes every level needs: exactly one ball and one home, and at least one border.
inline constexpr const char* kLevelBallClass = "Ball";
inline constexpr const char* kLevelHomeClass = "ObjectHome";
inline constexpr const char* kLevelBorderClass = "Border";

// Everything wrong with a level file, one line each: what stops it from parsing or building
// (LevelBuilder), the classes above when their counts are wrong, pieces that cannot work
// (CheckMovers) and stars or pickups under the HUD (CheckHudBand). Empty for a good level. What
// may be meant but looks wrong (a trigger key no object raises, a teleport sending to no
// private key) goes to `warnings`.
std::vector<std::string> CheckLevel(const std::string& path,
                                    const PrefabRegistry& registry = PrefabRegistry::Global(),
                                    std::vector<std::string>* warnings = nullptr);

// `bopli --check-level FILE...`: prints each problem of each file on its own line, and each
// warning as "warning: ...", and returns the exit status: 1 if any file has a problem, else 0.
int RunLevelCheck(const std::vector<std::string>& files, std::ostream& out,
                  const PrefabRegistry& registry = PrefabRegistry::Global());

}  // namespace bopli
