#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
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

}  // namespace bopli::test
