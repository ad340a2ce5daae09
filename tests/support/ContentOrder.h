#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bopli::test {

inline const std::filesystem::path kContent = BOPLI_SOURCE_DIR "/content";

// "levelsSortDefault" of the level scene's data, as written (a boss may come more than once).
inline std::vector<std::string> DefaultOrder() {
    std::ifstream in(kContent / "scenes/level.json");
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.contains("levelsSortDefault"))
        return {};
    return json["levelsSortDefault"].get<std::vector<std::string>>();
}

// The levels of the default order, each once, in order of first appearance.
inline std::vector<std::string> DistinctLevelsOfTheOrder() {
    std::vector<std::string> levels;
    for (const std::string& level : DefaultOrder()) {
        if (std::find(levels.begin(), levels.end(), level) == levels.end())
            levels.push_back(level);
    }
    return levels;
}

inline std::filesystem::path TimelineOf(const std::string& level) {
    return kContent / "levels" / (level + ".script");
}

inline bool IsBoss(const std::string& level) {
    return level.starts_with("boss");
}

// A boss level's timeline that wins without boosts.
inline std::filesystem::path NoBoostTimelineOf(const std::string& level) {
    return kContent / "levels" / (level + ".no-boosts.script");
}

// A boss level's own timeline buys boosts with these coins.
inline int CoinsFor(const std::filesystem::path& timeline) {
    const std::string name = timeline.filename().string();
    return IsBoss(name) && !name.ends_with(".no-boosts.script") ? 1000 : 0;
}

// A level's map as written, or a discarded value.
inline nlohmann::json MapOf(const std::string& level) {
    std::ifstream in(kContent / "levels" / (level + ".tmj"));
    return nlohmann::json::parse(in, nullptr, false);
}

// The map property "world" of a level, or "" without one.
inline std::string WorldOf(const std::string& level) {
    const nlohmann::json map = MapOf(level);
    if (map.is_discarded())
        return {};
    for (const nlohmann::json& property : map.value("properties", nlohmann::json::array())) {
        if (property.value("name", "") == "world")
            return property.value("value", "");
    }
    return {};
}

// How long a timeline's play takes, as its head says ("# completes in 63.70 s"), or -1.
inline float StatedSeconds(const std::filesystem::path& timeline) {
    std::ifstream in(timeline);
    constexpr std::string_view kStated = "# completes in ";
    for (std::string line; std::getline(in, line) && line.starts_with("#");) {
        if (line.starts_with(kStated))
            return std::stof(line.substr(kStated.size()));
    }
    return -1;
}

// Every timeline shipped with the levels of the order: each level's own and each boss level's
// one without boosts.
inline std::vector<std::filesystem::path> ShippedTimelines() {
    std::vector<std::filesystem::path> timelines;
    for (const std::string& level : DistinctLevelsOfTheOrder()) {
        timelines.push_back(TimelineOf(level));
        if (IsBoss(level))
            timelines.push_back(NoBoostTimelineOf(level));
    }
    return timelines;
}

// The level a shipped timeline plays: its file name up to the first dot.
inline std::string LevelOfTimeline(const std::filesystem::path& timeline) {
    const std::string name = timeline.filename().string();
    return name.substr(0, name.find('.'));
}

}  // namespace bopli::test
