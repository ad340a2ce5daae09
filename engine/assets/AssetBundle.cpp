/*
 * Converts a bundle between its JSON bytes and a list of scene paths plus a map of named texts.
 * Parse checks format and version before it reads the content, and reports a fault as a Failure;
 * LoadFromMemoryAsync runs the same Parse in the background. Serialize writes the fields that
 * Parse looks for.
 */
#include "engine/assets/AssetBundle.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace bopli {

namespace {
constexpr const char* kFormat = "bopli-bundle";
constexpr int kVersion = 1;
}  // namespace

Result<AssetBundle> AssetBundle::Parse(const std::vector<uint8_t>& bytes) {
    // The false turns exceptions off: bad JSON gives a discarded value, tested below.
    nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Result<AssetBundle>::Failure("not a JSON object");
    if (const auto format = json.find("format"); format == json.end() || *format != kFormat)
        return Result<AssetBundle>::Failure("not an asset bundle");
    if (!json.contains("version") || json["version"] != kVersion)
        return Result<AssetBundle>::Failure("unsupported bundle version");

    // Scenes and assets may both be missing, which gives an empty bundle. One wrong item drops all
    // that was read before it.
    AssetBundle bundle;
    const auto scenes = json.find("scenes");
    if (scenes != json.end()) {
        if (!scenes->is_array())
            return Result<AssetBundle>::Failure("\"scenes\" is not a list");
        for (const auto& path : *scenes) {
            if (!path.is_string())
                return Result<AssetBundle>::Failure("a scene path is not text");
            bundle.AddScene(path.get<std::string>());
        }
    }
    const auto assets = json.find("assets");
    if (assets != json.end()) {
        if (!assets->is_object())
            return Result<AssetBundle>::Failure("\"assets\" is not an object");
        for (const auto& [name, text] : assets->items()) {
            if (!text.is_string())
                return Result<AssetBundle>::Failure("asset '" + name + "' is not text");
            bundle.AddAsset(name, text.get<std::string>());
        }
    }
    return bundle;
}

AsyncResult<Result<AssetBundle>> AssetBundle::LoadFromMemoryAsync(std::vector<uint8_t> bytes) {
    AsyncResult<Result<AssetBundle>> result;
    // The bytes move into the job, since the parameter ends with this call and the parse may run
    // later.
    Engine::Current().RunInBackground([bytes = std::move(bytes)] { return Parse(bytes); },
                                      result.Completer());
    return result;
}

std::vector<uint8_t> AssetBundle::Serialize() const {
    nlohmann::json json = {
        {"format", kFormat}, {"version", kVersion}, {"scenes", m_scenePaths}, {"assets", m_assets}};
    // dump throws on text that is not valid UTF-8.
    std::string text = json.dump();
    return {text.begin(), text.end()};
}

std::vector<std::string> AssetBundle::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& path : m_scenePaths)
        names.push_back(std::filesystem::path(path).stem().string());
    return names;
}

// Points into the map, so it stays valid while other assets are added.
const std::string* AssetBundle::GetAsset(const std::string& name) const {
    auto it = m_assets.find(name);
    return it == m_assets.end() ? nullptr : &it->second;
}

}  // namespace bopli
