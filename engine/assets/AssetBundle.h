#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncResult.h"
#include "engine/core/Result.h"

namespace bopli {

// Named assets plus the scene paths a bundle carries.
//
// Bundle bytes are a UTF-8 JSON document:
//   { "format": "bopli-bundle", "version": 1,
//     "scenes": ["scenes/Main.scene"],
//     "assets": { "level-1": "<text>", ... } }
// Asset values are text (level maps, scene data, JSON configuration). Scene names are the
// file names of the scene paths without their extension.
class AssetBundle {
public:
    static Result<AssetBundle> Parse(const std::vector<uint8_t>& bytes);
    // Parses on a worker; the result arrives on the main thread.
    static AsyncResult<Result<AssetBundle>> LoadFromMemoryAsync(std::vector<uint8_t> bytes);
    std::vector<uint8_t> Serialize() const;

    void AddScene(std::string path) { m_scenePaths.push_back(std::move(path)); }
    void AddAsset(std::string name, std::string text) {
        m_assets[std::move(name)] = std::move(text);
    }

    const std::vector<std::string>& scenePaths() const { return m_scenePaths; }
    std::vector<std::string> sceneNames() const;
    const std::string* GetAsset(const std::string& name) const;
    const std::map<std::string, std::string>& assets() const { return m_assets; }

private:
    std::vector<std::string> m_scenePaths;
    std::map<std::string, std::string> m_assets;
};

}  // namespace bopli
