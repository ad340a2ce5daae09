#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/assets/TiledMap.h"

namespace bopli {

// Reads the JSON of one map into a TiledMap, checking every member it uses, and records each
// problem as a line "SOURCE: [where: ]what". Used by TiledMap::Parse.
class TiledMapReader {
public:
    TiledMapReader(std::string_view source, std::vector<std::string>& problems);

    std::optional<TiledMap> Read(std::string_view json);

private:
    using Json = nlohmann::json;

    void ReadMap(const Json& root);
    void ReadTilesets(const Json& root);
    void ReadLayers(const Json& layers, int parent, Vector2 offset, int depth);
    void ReadObject(const Json& object, int layer, Vector2 offset, std::size_t index);
    bool ReadShape(const Json& object, const std::string& where, TiledObject& out);
    bool ReadPoints(const Json& points, const std::string& where, std::vector<Vector2>& out);
    std::vector<TiledProperty> ReadProperties(const Json& owner, const std::string& where);
    bool ReadProperty(const Json& property, const std::string& where, TiledProperty& out);
    bool ReadValue(const Json& value, const std::string& where, TiledProperty& out);
    bool ReadMembers(const Json& value, const std::string& where, int depth,
                     std::vector<TiledProperty>& out);

    // A member of an object. Missing optional members leave `out` unchanged; a missing
    // required member or one of the wrong kind is a problem and gives false.
    template <typename T>
    bool Get(const Json& owner, const char* key, T& out, bool required, const std::string& where);

    void Problem(const std::string& where, std::string_view what);

    std::string m_source;
    std::vector<std::string>& m_problems;
    std::size_t m_problemsAtStart;
    TiledMap m_map;
    std::unordered_set<int> m_ids;
};

}  // namespace bopli
