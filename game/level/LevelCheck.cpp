/*
 * Checks level files outside of play. CheckLevel loads one map, has LevelBuilder build it on
 * trial, then runs further checks on the parsed map itself. A map that does not load ends with its
 * load problems, but one that loads goes through the remaining checks even when its build failed.
 * RunLevelCheck does this for a list of files, prints the results and sums them up as an exit
 * status.
 */
#include "game/level/LevelCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>

#include "engine/core/Engine.h"
#include "game/level/HudBandCheck.h"
#include "game/level/LevelBuilder.h"
#include "game/level/MoverCheck.h"

namespace bopli {

namespace {

// Collects the ids first so that the message can name the surplus. Objects 4 and 9 of a class that
// must be unique give "found 2 (objects 4, 9)"; without exactlyOne the same two pass.
void CheckCount(const TiledMap& map, std::string_view className, bool exactlyOne,
                std::vector<std::string>& problems) {
    std::vector<int> ids;
    for (const TiledObject& object : map.objects()) {
        if (object.className == className)
            ids.push_back(object.id);
    }
    const char* need = exactlyOne ? "exactly one" : "at least one";
    if (ids.empty()) {
        problems.push_back(fmt::format("{}: needs {} object of class \"{}\", found none",
                                       map.source(), need, className));
    } else if (exactlyOne && ids.size() > 1) {
        problems.push_back(fmt::format("{}: needs {} object of class \"{}\", found {} (objects {})",
                                       map.source(), need, className, ids.size(),
                                       fmt::join(ids, ", ")));
    }
}

}  // namespace

std::vector<std::string> CheckLevel(const std::string& path, const PrefabRegistry& registry,
                                    std::vector<std::string>* warnings) {
    std::vector<std::string> problems;
    const auto map = TiledMap::Load(path, problems);
    if (!map)
        return problems;
    // Check overwrites *warnings, so it has to come before CheckMovers gets the same list.
    problems = LevelBuilder(registry).Check(*map, warnings);
    CheckCount(*map, kLevelBallClass, true, problems);
    CheckCount(*map, kLevelHomeClass, true, problems);
    CheckCount(*map, kLevelBorderClass, false, problems);
    // CheckMovers needs a list to write to even when the caller wants no warnings; this one is
    // dropped.
    std::vector<std::string> unwanted;
    CheckMovers(*map, problems, warnings ? *warnings : unwanted);
    CheckHudBand(*map, problems);
    return problems;
}

int RunLevelCheck(const std::vector<std::string>& files, std::ostream& out,
                  const PrefabRegistry& registry) {
    // Prefabs build as they would in the game, where an engine is always current.
    std::optional<Engine> engine;
    // An engine made here lasts until the function returns, so the files share it.
    if (!Engine::HasCurrent())
        engine.emplace();
    bool anyProblem = false;
    for (const std::string& file : files) {
        // Filled by the CheckLevel call in the loop header below, so it is printed after that
        // loop.
        std::vector<std::string> warnings;
        for (const std::string& problem : CheckLevel(file, registry, &warnings)) {
            out << problem << '\n';
            anyProblem = true;
        }
        for (const std::string& warning : warnings)
            out << "warning: " << warning << '\n';
    }
    return anyProblem ? 1 : 0;
}

}  // namespace bopli
