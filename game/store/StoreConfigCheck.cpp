/*
 * Checks the game's content from the command line. The store text is parsed first, and its skin
 * numbers and prices are tested when parsing found no problem; then the level files are collected
 * and handed to the level check. Problems in the store do not stop the level check, so one run
 * reports on both.
 */
#include "game/store/StoreConfigCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/assets/ResourceLoader.h"
#include "game/core/SkinType.h"
#include "game/core/StoreConfig.h"
#include "game/level/LevelCheck.h"

namespace bopli {

namespace {

constexpr int kFirstSkin = static_cast<int>(SkinType::Skin_1);
constexpr int kLastSkin = static_cast<int>(SkinType::Skin_110);
constexpr const char* kStoreFile = "store/store.json";

// Collects problems over several lists. One object has to serve all groups of a configuration,
// because m_seen is what reveals a skin listed in two of them.
class SkinRules {
public:
    explicit SkinRules(std::vector<std::string>& problems) : m_problems(problems) {}

    void Skin(const std::string& path, int skin) {
        if (skin < kFirstSkin || skin > kLastSkin) {
            m_problems.push_back(fmt::format("{}/skin: {} is not a skin number ({}..{})", path,
                                             skin, kFirstSkin, kLastSkin));
            // A number out of range is not remembered, so repeating it reports the range again and
            // not a duplicate.
            return;
        }
        // emplace keeps the first path, so later duplicates point back to it: skin 7 at
        // /premium_skins/0 and again at /coin_skins/2 is reported at the second place, naming the
        // first.
        auto [it, added] = m_seen.emplace(skin, path);
        if (!added)
            m_problems.push_back(
                fmt::format("{}/skin: skin {} is listed already at {}", path, skin, it->second));
    }

    void Price(const std::string& path, int price) {
        if (price < 0)
            m_problems.push_back(fmt::format("{}/price: {} is negative", path, price));
    }

    // Hands each entry to `check` with its path, such as "/coin_skins/0" for the first coin skin.
    template <typename Entry, typename Check>
    void Each(const char* group, const std::vector<Entry>& list, Check check) {
        for (std::size_t i = 0; i < list.size(); ++i)
            check(fmt::format("/{}/{}", group, i), list[i]);
    }

private:
    std::vector<std::string>& m_problems;
    std::map<int, std::string> m_seen;
};

}  // namespace

std::vector<std::string> CheckStoreConfig(const std::string& text) {
    std::vector<std::string> problems;
    const StoreConfig config = StoreConfig::Parse(text, problems);
    // A malformed entry was left out of its list, so later indices would not match the file.
    if (!problems.empty())
        return problems;
    SkinRules rules(problems);
    rules.Each("premium_skins", config.premium_skins,
               [&](const std::string& path, const auto& e) { rules.Skin(path, e.skin); });
    rules.Each("coin_skins", config.coin_skins, [&](const std::string& path, const auto& e) {
        rules.Skin(path, e.skin);
        rules.Price(path, e.price);
    });
    rules.Each("rescue_skins", config.rescue_skins,
               [&](const std::string& path, const auto& e) { rules.Skin(path, e.skin); });
    return problems;
}

int RunContentCheck(const std::string& contentDirectory, std::ostream& out) {
    bool anyProblem = false;
    const auto store = ResourceLoader(contentDirectory).LoadTextSync(kStoreFile);
    // A file that cannot be loaded becomes a single problem holding the load error, printed below
    // without the path prefix.
    const std::vector<std::string> storeProblems =
        store.ok() ? CheckStoreConfig(store.value()) : std::vector{store.error()};
    const std::string storePath = (std::filesystem::path(contentDirectory) / kStoreFile).string();
    for (const std::string& problem : storeProblems) {
        out << (store.ok() ? storePath + ": " : "") << problem << '\n';
        anyProblem = true;
    }

    std::vector<std::string> levels;
    const std::filesystem::path levelDirectory = std::filesystem::path(contentDirectory) / "levels";
    std::error_code error;
    // With an error_code, a directory that cannot be opened gives an empty range and sets `error`
    // instead of throwing; it is reported after the loop.
    for (const auto& file : std::filesystem::directory_iterator(levelDirectory, error)) {
        if (file.path().extension() == ".tmj")
            levels.push_back(file.path().string());
    }
    if (error) {
        out << levelDirectory.string() << ": " << error.message() << '\n';
        anyProblem = true;
    }
    // Directory order is unspecified; sorting keeps the output the same from run to run.
    std::sort(levels.begin(), levels.end());
    // A readable directory without levels is not a problem.
    if (!levels.empty() && RunLevelCheck(levels, out) != 0)
        anyProblem = true;
    return anyProblem ? 1 : 0;
}

}  // namespace bopli
