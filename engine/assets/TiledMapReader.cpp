/*
 * Turns the JSON text of a Tiled map into a TiledMap, or into lines of problems. Read parses the
 * text and hands the root to ReadMap, which goes down through tilesets, properties, layers and
 * objects and fills m_map on the way. Checks report through Problem and reading mostly carries on,
 * so one pass can list several problems; the bool results only say whether the value just read is
 * usable. Whether a map comes out is decided at the end by the length of the problem list. A
 * reader serves one map: m_map and m_ids keep their state between calls, and Read moves the result
 * out.
 */
#include "engine/assets/TiledMapReader.h"

#include <fmt/format.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/core/HexDigit.h"

namespace bopli {

namespace {

// Group layers and class values may nest; deeper nesting than this is refused rather than
// recursed into.
constexpr int kMaxDepth = 32;

struct PropertyTypeName {
    const char* name;
    TiledPropertyType type;
};
// Used in both directions, by PropertyTypeByName and TiledPropertyTypeName, so each type must have
// one entry. A new type also needs a case in ReadValue, which otherwise gives false without a line
// to explain it.
constexpr PropertyTypeName kPropertyTypes[] = {
    {"string", TiledPropertyType::String}, {"int", TiledPropertyType::Int},
    {"float", TiledPropertyType::Float},   {"bool", TiledPropertyType::Bool},
    {"color", TiledPropertyType::Color},   {"file", TiledPropertyType::File},
    {"object", TiledPropertyType::Object}, {"class", TiledPropertyType::Class},
};

// The match is exact, case included: "int" is found, "Int" is not. The caller reports an unknown
// name, as it knows where the name stood.
std::optional<TiledPropertyType> PropertyTypeByName(std::string_view name) {
    for (const auto& entry : kPropertyTypes) {
        if (name == entry.name)
            return entry.type;
    }
    return std::nullopt;
}

// Accepts whole JSON numbers within the range of int. A number written with a fraction, such as
// 3.0, is stored as floating point by the JSON library and is refused rather than rounded.
std::optional<int> ToInt(const nlohmann::json& value) {
    // Unsigned must be tested first, because is_number_integer is true for unsigned values as
    // well. Read as int64_t, 18446744073709551615 would become -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        auto v = value.get<uint64_t>();
        return v <= uint64_t(INT_MAX) ? std::optional<int>(int(v)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        auto v = value.get<int64_t>();
        return v >= INT_MIN && v <= INT_MAX ? std::optional<int>(int(v)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<float> ToFloat(const nlohmann::json& value) {
    if (!value.is_number())
        return std::nullopt;
    double v = value.get<double>();
    // The range is checked while the value is still a double, since converting a double beyond
    // float's range is undefined. So 1e39 is refused, while 0.1 is merely rounded to the nearest
    // float. Whole numbers such as 3 are accepted too.
    return std::isfinite(v) && std::fabs(v) <= FLT_MAX ? std::optional<float>(float(v))
                                                       : std::nullopt;
}

// "#RRGGBB" or "#AARRGGBB", as Tiled writes colours.
std::optional<TiledColor> ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    // Alpha starts at 255 so that the short form, which gives no alpha, comes out opaque.
    uint8_t channels[4] = {255, 0, 0, 0};  // a, r, g, b
    const std::size_t count = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        int high = HexDigit(text[1 + 2 * i]);
        int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The digits fill the end of the array, so both forms share one loop. "#FF8000" has count
        // 3 and starts at index 1, giving r 255, g 128, b 0 and leaving a at 255. "#80FF0000" has
        // count 4 and starts at index 0, giving a 128 and r 255.
        channels[4 - count + i] = uint8_t(high * 16 + low);
    }
    // TiledColor is ordered r, g, b, a, whereas the array is a, r, g, b; hence alpha moves from
    // first to last.
    return TiledColor{channels[1], channels[2], channels[3], channels[0]};
}

std::string ObjectWhere(int id) {
    return fmt::format("object {}", id);
}

}  // namespace

// The result views a string literal in the table, so it stays valid for the whole run. A value
// with no entry gives "?".
std::string_view TiledPropertyTypeName(TiledPropertyType type) {
    for (const auto& entry : kPropertyTypes) {
        if (entry.type == type)
            return entry.name;
    }
    return "?";
}

// The problem list is held by reference and must outlive the reader. It may already hold lines
// from other maps, so its starting length is kept and only lines added after it count against this
// map.
TiledMapReader::TiledMapReader(std::string_view source, std::vector<std::string>& problems)
    : m_source(source), m_problems(problems), m_problemsAtStart(problems.size()) {
    m_map.m_source = m_source;
}

// Recording a line here is what makes Read refuse the map, whatever the calling method returns
// afterwards. Use it for real errors, not for warnings.
void TiledMapReader::Problem(const std::string& where, std::string_view what) {
    if (where.empty()) {
        m_problems.push_back(fmt::format("{}: {}", m_source, what));
    } else {
        m_problems.push_back(fmt::format("{}: {}: {}", m_source, where, what));
    }
}

// Fetches and checks one member; `where` only serves the message. An absent optional member counts
// as success and leaves the caller's default in place. A member that is present as null is not
// absent: it fails as the wrong kind, even when optional.
template <typename T>
bool TiledMapReader::Get(const Json& owner, const char* key, T& out, bool required,
                         const std::string& where) {
    const auto it = owner.find(key);
    if (it == owner.end()) {
        if (required)
            Problem(where, fmt::format("\"{}\" is missing", key));
        return !required;
    }
    if constexpr (std::is_same_v<T, int>) {
        if (auto v = ToInt(*it)) {
            out = *v;
            return true;
        }
        Problem(where, fmt::format("\"{}\" is not an integer", key));
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto v = ToFloat(*it)) {
            out = *v;
            return true;
        }
        Problem(where, fmt::format("\"{}\" is not a finite number", key));
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) {
            out = it->template get<bool>();
            return true;
        }
        Problem(where, fmt::format("\"{}\" is not true or false", key));
    } else {
        // Stops the build if Get is used with a type that has no branch above, instead of treating
        // that type as a string.
        static_assert(std::is_same_v<T, std::string>);
        if (it->is_string()) {
            out = it->template get<std::string>();
            return true;
        }
        Problem(where, fmt::format("\"{}\" is not a string", key));
    }
    return false;
}

std::optional<TiledMap> TiledMapReader::Read(std::string_view json) {
    Json root;
    try {
        root = Json::parse(json.begin(), json.end());
    } catch (const Json::exception& e) {  // syntax errors, and numbers out of range
        // The library's message starts with its own error code in brackets.
        std::string_view what = e.what();
        if (auto end = what.find("] "); end != std::string_view::npos)
            what.remove_prefix(end + 2);
        Problem("", fmt::format("not valid JSON: {}", what));
        return std::nullopt;
    }
    if (!root.is_object()) {
        Problem("", "not a Tiled map (the top level is not a JSON object)");
        return std::nullopt;
    }
    // ReadMap returns nothing; the comparison after it covers problems from any depth, including
    // those whose callers simply went on to the next item.
    ReadMap(root);
    if (m_problems.size() != m_problemsAtStart)
        return std::nullopt;
    // Built last, when no more objects will be added. The ids are unique by now, since ReadObject
    // reports repeats, so emplace drops nothing. Positions rather than pointers are stored, and
    // they stay right when the map is moved.
    for (std::size_t i = 0; i < m_map.m_objects.size(); ++i)
        m_map.m_objectIndex.emplace(m_map.m_objects[i].id, i);
    // m_map is a member, so without the move the whole map would be copied.
    return std::move(m_map);
}

void TiledMapReader::ReadMap(const Json& root) {
    // The defaults are the accepted values, so a file that leaves out "type" or "orientation"
    // passes.
    std::string type = "map";
    std::string orientation = "orthogonal";
    if (Get(root, "type", type, false, "") && type != "map")
        Problem("", fmt::format("not a Tiled map (its type is \"{}\")", type));
    if (Get(root, "orientation", orientation, false, "") && orientation != "orthogonal")
        Problem("", fmt::format("orientation \"{}\" is not supported; levels are orthogonal",
                                orientation));
    const std::pair<const char*, int*> sizes[] = {{"width", &m_map.m_width},
                                                  {"height", &m_map.m_height},
                                                  {"tilewidth", &m_map.m_tileWidth},
                                                  {"tileheight", &m_map.m_tileHeight}};
    for (const auto& [key, value] : sizes) {
        // The value is judged only if Get succeeded. Otherwise a missing "width" would be reported
        // twice, the second time for the 0 it still holds.
        if (Get(root, key, *value, true, "") && *value < 1)
            Problem("", fmt::format("\"{}\" is {}, not a positive size", key, *value));
    }
    ReadTilesets(root);
    m_map.m_properties = ReadProperties(root, "");

    const auto layers = root.find("layers");
    if (layers == root.end() || !layers->is_array()) {
        Problem("", "\"layers\" is missing or not a list");
        return;
    }
    ReadLayers(*layers, -1, {}, 0);
}

// Checks only that the map is self-contained; nothing from a tileset is stored. One without a
// "source", or with an empty one, counts as embedded.
void TiledMapReader::ReadTilesets(const Json& root) {
    const auto tilesets = root.find("tilesets");
    if (tilesets == root.end())
        return;
    if (!tilesets->is_array()) {
        Problem("", "\"tilesets\" is not a list");
        return;
    }
    for (const Json& tileset : *tilesets) {
        if (!tileset.is_object()) {
            Problem("", "a tileset is not a JSON object");
            continue;
        }
        std::string source;
        if (Get(tileset, "source", source, false, "") && !source.empty())
            Problem("", fmt::format("tileset \"{}\" is external; embed it in the map", source));
    }
}

// Handles one list of layers and calls itself for groups. `offset` is the sum of the enclosing
// groups' offsets, and `depth` is 0 for the top list and grows by one per group.
void TiledMapReader::ReadLayers(const Json& layers, int parent, Vector2 offset, int depth) {
    if (depth >= kMaxDepth) {
        Problem("", fmt::format("group layers nest deeper than {}", kMaxDepth));
        return;
    }
    for (const Json& json : layers) {
        if (!json.is_object()) {
            Problem("", "a layer is not a JSON object");
            continue;
        }
        TiledLayer layer;
        std::string type;
        Get(json, "name", layer.name, false, "");
        const std::string where = fmt::format("layer \"{}\"", layer.name);
        Get(json, "visible", layer.visible, false, where);
        // A fresh copy per layer keeps one layer's offset from leaking into its siblings. With a
        // group at offsetx 10 and a layer inside at offsetx 5, an object at x 3 ends at x 18.
        Vector2 layerOffset = offset;
        float dx = 0, dy = 0;
        if (Get(json, "offsetx", dx, false, where) && Get(json, "offsety", dy, false, where))
            layerOffset += Vector2{dx, dy};
        if (!Get(json, "type", type, true, where))
            continue;
        if (type == "tilelayer" || type == "imagelayer")
            continue;  // art only; the game draws levels from their objects
        if (type != "objectgroup" && type != "group") {
            Problem(where, fmt::format("unknown layer type \"{}\"", type));
            continue;
        }
        layer.group = type == "group";
        layer.parent = parent;
        // The index counts kept layers, not places in the file: after a skipped tile layer, the
        // first object layer still gets 0. The layer is stored before its contents are read
        // because children refer to it by this index, which also puts groups ahead of what they
        // hold.
        const int index = int(m_map.m_layers.size());
        m_map.m_layers.push_back(layer);

        const char* listKey = layer.group ? "layers" : "objects";
        const auto list = json.find(listKey);
        if (list == json.end())
            continue;
        if (!list->is_array()) {
            Problem(where, fmt::format("\"{}\" is not a list", listKey));
            continue;
        }
        if (layer.group) {
            ReadLayers(*list, index, layerOffset, depth + 1);
        } else {
            for (std::size_t i = 0; i < list->size(); ++i)
                ReadObject((*list)[i], index, layerOffset, i);
        }
    }
}

void TiledMapReader::ReadObject(const Json& json, int layer, Vector2 offset, std::size_t index) {
    const std::string layerName = m_map.m_layers[layer].name;
    // Until the id is known, the object is named by its place in the layer's list, counted from 0.
    // Later messages use the id instead.
    std::string where = fmt::format("object {} of layer \"{}\"", index, layerName);
    if (!json.is_object()) {
        Problem(where, "not a JSON object");
        return;
    }
    TiledObject object;
    object.layer = layer;
    if (!Get(json, "id", object.id, true, where))
        return;
    if (object.id < 1) {
        Problem(where, fmt::format("id {} is not positive", object.id));
        return;
    }
    where = ObjectWhere(object.id);
    // The id is claimed before the remaining checks, so a repeat is reported even if the first
    // object with that id turns out to be unusable.
    if (!m_ids.insert(object.id).second) {
        Problem(where, "the id is used by another object too");
        return;
    }
    std::string templatePath;
    if (Get(json, "template", templatePath, false, where) && !templatePath.empty()) {
        Problem(where, fmt::format("uses template \"{}\"; detach it so the map is self-contained",
                                   templatePath));
        return;
    }

    bool ok = Get(json, "name", object.name, false, where);
    std::string typeName, className;
    // &= evaluates its right side even when ok is already false, so every bad member is reported.
    // With && the first failure would hide the rest.
    ok &= Get(json, "type", typeName, false, where);
    ok &= Get(json, "class", className, false, where);
    if (!typeName.empty() && !className.empty() && typeName != className)
        Problem(where,
                fmt::format("\"type\" \"{}\" and \"class\" \"{}\" differ", typeName, className));
    object.className = typeName.empty() ? className : typeName;
    ok &= Get(json, "x", object.position.x, true, where);
    ok &= Get(json, "y", object.position.y, true, where);
    ok &= Get(json, "width", object.size.x, false, where);
    ok &= Get(json, "height", object.size.y, false, where);
    ok &= Get(json, "rotation", object.rotation, false, where);
    ok &= Get(json, "visible", object.visible, false, where);
    ok &= ReadShape(json, where, object);
    // Only the anchor is shifted. Polygon and polyline points are relative to it and move along.
    object.position += offset;
    object.properties = ReadProperties(json, where);
    if (ok)
        m_map.m_objects.push_back(std::move(object));
}

// The first matching marker decides the shape, and with none the object keeps its default,
// Rectangle. "point" and "ellipse" are flags, so false is the same as absent; the other markers
// count by being present.
bool TiledMapReader::ReadShape(const Json& json, const std::string& where, TiledObject& out) {
    bool point = false, ellipse = false;
    bool ok =
        Get(json, "point", point, false, where) && Get(json, "ellipse", ellipse, false, where);
    const auto polygon = json.find("polygon");
    const auto polyline = json.find("polyline");
    if (point) {
        out.shape = TiledShape::Point;
    } else if (ellipse) {
        out.shape = TiledShape::Ellipse;
    } else if (polygon != json.end()) {
        out.shape = TiledShape::Polygon;
        ok &= ReadPoints(*polygon, where, out.points);
    } else if (polyline != json.end()) {
        out.shape = TiledShape::Polyline;
        ok &= ReadPoints(*polyline, where, out.points);
    } else if (json.contains("text")) {
        out.shape = TiledShape::Text;
    } else if (json.contains("gid")) {
        out.shape = TiledShape::Tile;
    }
    return ok;
}

bool TiledMapReader::ReadPoints(const Json& points, const std::string& where,
                                std::vector<Vector2>& out) {
    if (!points.is_array()) {
        Problem(where, "the points are not a list");
        return false;
    }
    for (const Json& point : points) {
        Vector2 p;
        if (!point.is_object()) {
            Problem(where, "a point is not a JSON object");
            return false;
        }
        if (!Get(point, "x", p.x, true, where) || !Get(point, "y", p.y, true, where))
            return false;
        out.push_back(p);
    }
    return true;
}

// Serves both the map itself, with an empty `where`, and its objects. A bad property is left out
// and the rest are still checked.
std::vector<TiledProperty> TiledMapReader::ReadProperties(const Json& owner,
                                                          const std::string& where) {
    std::vector<TiledProperty> properties;
    const auto list = owner.find("properties");
    if (list == owner.end())
        return properties;
    if (!list->is_array()) {
        Problem(where, "\"properties\" is not a list");
        return properties;
    }
    std::unordered_set<std::string> names;
    for (const Json& json : *list) {
        TiledProperty property;
        if (!ReadProperty(json, where, property))
            continue;
        // insert copies the name, so it has to come before the property is moved into the list.
        if (!names.insert(property.name).second) {
            Problem(where, fmt::format("property \"{}\" appears twice", property.name));
            continue;
        }
        properties.push_back(std::move(property));
    }
    return properties;
}

bool TiledMapReader::ReadProperty(const Json& json, const std::string& owner, TiledProperty& out) {
    if (!json.is_object()) {
        Problem(owner, "a property is not a JSON object");
        return false;
    }
    if (!Get(json, "name", out.name, true, owner))
        return false;
    // Gives `object 7: property "speed"` for an object and just `property "speed"` for the map, so
    // no stray separator appears.
    const std::string where =
        fmt::format("{}{}property \"{}\"", owner, owner.empty() ? "" : ": ", out.name);
    std::string type;
    if (!Get(json, "type", type, true, where) ||
        !Get(json, "propertytype", out.propertyType, false, where))
        return false;
    const auto known = PropertyTypeByName(type);
    if (!known) {
        Problem(where, fmt::format("unknown property type \"{}\"", type));
        return false;
    }
    out.type = *known;
    const auto value = json.find("value");
    if (value == json.end()) {
        Problem(where, "\"value\" is missing");
        return false;
    }
    return ReadValue(*value, where, out);
}

// out.type must be set beforehand: it selects both the check and the member that receives the
// value.
bool TiledMapReader::ReadValue(const Json& value, const std::string& where, TiledProperty& out) {
    const auto wrong = [&](std::string_view expected) {
        Problem(where, fmt::format("the value is not {}", expected));
        return false;
    };
    switch (out.type) {
        case TiledPropertyType::String:
        case TiledPropertyType::File:
            if (!value.is_string())
                return wrong("a string");
            out.text = value.get<std::string>();
            return true;
        case TiledPropertyType::Color: {
            if (!value.is_string())
                return wrong("a string");
            out.text = value.get<std::string>();
            if (out.text.empty())
                return true;  // unset
            const auto color = ParseColor(out.text);
            if (!color)
                return wrong("#RRGGBB or #AARRGGBB");
            out.color = *color;
            return true;
        }
        case TiledPropertyType::Int:
        case TiledPropertyType::Object: {
            const auto v = ToInt(value);
            if (!v)
                return wrong("an integer");
            // 0 passes because it stands for no object; only negative ids are refused.
            if (out.type == TiledPropertyType::Object && *v < 0)
                return wrong("an object id");
            out.intValue = *v;
            return true;
        }
        case TiledPropertyType::Float: {
            const auto v = ToFloat(value);
            if (!v)
                return wrong("a finite number");
            out.floatValue = *v;
            return true;
        }
        case TiledPropertyType::Bool:
            if (!value.is_boolean())
                return wrong("true or false");
            out.boolValue = value.get<bool>();
            return true;
        case TiledPropertyType::Class:
            if (!value.is_object())
                return wrong("a JSON object");
            return ReadMembers(value, where, 1, out.members);
    }
    return false;
}

// Infers a type for each member from its JSON value, then leaves the range checks to ReadValue.
// The JSON library keeps object keys sorted, so members come out in name order, not file order.
bool TiledMapReader::ReadMembers(const Json& value, const std::string& where, int depth,
                                 std::vector<TiledProperty>& out) {
    if (depth >= kMaxDepth) {
        Problem(where, fmt::format("class values nest deeper than {}", kMaxDepth));
        return false;
    }
    for (const auto& [name, member] : value.items()) {
        TiledProperty property;
        property.name = name;
        const std::string memberWhere = fmt::format("{}: member \"{}\"", where, name);
        if (member.is_boolean()) {
            property.type = TiledPropertyType::Bool;
        } else if (member.is_number_integer()) {
            property.type = TiledPropertyType::Int;
        } else if (member.is_number()) {
            property.type = TiledPropertyType::Float;
        } else if (member.is_string()) {
            property.type = TiledPropertyType::String;
        } else if (member.is_object()) {
            property.type = TiledPropertyType::Class;
            // Nested classes recurse directly instead of through ReadValue, which would start
            // again at depth 1 and so defeat the nesting limit.
            if (!ReadMembers(member, memberWhere, depth + 1, property.members))
                return false;
            out.push_back(std::move(property));
            continue;
        } else {
            Problem(memberWhere, "the value is not a bool, number, string or class");
            return false;
        }
        if (!ReadValue(member, memberWhere, property))
            return false;
        out.push_back(std::move(property));
    }
    return true;
}

}  // namespace bopli
