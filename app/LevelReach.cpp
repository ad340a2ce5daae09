/*
 * Warns about the stars and pickups of a level that lie too far from the path its timeline drives.
 * WarnOffThePath pairs a map file with the script beside it, gets the traced positions from
 * TracePath, reads the map's objects with ObjectsOf and measures each one with DistanceToPath.
 * ObjectsOf turns map pixels into world units with y pointing up, so that both sides of the
 * comparison share a scale.
 */
#include "app/LevelReach.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "app/LevelOverview.h"

namespace bopli {

namespace {

constexpr float kPixelsPerUnit = 32;
// A star is collected when the ball's centre comes this close (its radius and the star's).
constexpr float kCollectDistance = 0.95f;
// A jump lifts the ball's centre about this far, and the pickup's trigger reaches a bit more.
constexpr float kJumpReach = 4.5f;
const std::set<std::string> kPickups = {"ObjectCoin", "ObjectKey",     "ObjectKeySpecial",
                                        "ObjectAds",  "ObjectAdsFree", "ObjectAdsSkin",
                                        "ObjectBall"};

struct MapObject {
    std::string name;
    std::string type;
    Vector2 at;  // world units: a point, or the rectangle's centre
};

std::vector<MapObject> ObjectsOf(const std::string& file) {
    std::ifstream in(file);
    // With exceptions off, an unreadable or malformed file gives a discarded value, which ends as
    // an empty list below.
    const nlohmann::json map = nlohmann::json::parse(in, nullptr, false);
    std::vector<MapObject> objects;
    if (map.is_discarded() || !map.is_object())
        return objects;
    // Map y runs down from the top, so the full height is needed to flip it: in a map of 20 rows
    // of 32 pixels, y = 600 becomes (640 - 600) / 32 = 1.25.
    const float height = map.value("height", 0.0f) * map.value("tileheight", kPixelsPerUnit);
    for (const nlohmann::json& layer : map.value("layers", nlohmann::json::array())) {
        for (const nlohmann::json& o : layer.value("objects", nlohmann::json::array())) {
            std::string type = o.value("type", "");
            if (type.empty())
                type = o.value("class", "");
            // Half the size moves the corner to the centre; a point has no size and stays put.
            const float x = o.value("x", 0.0f) + o.value("width", 0.0f) / 2;
            const float y = o.value("y", 0.0f) + o.value("height", 0.0f) / 2;
            objects.push_back(
                {o.value("name", ""), type, {x / kPixelsPerUnit, (height - y) / kPixelsPerUnit}});
        }
    }
    return objects;
}

// Measures to the traced points, not to the lines between them. An empty path would give the
// largest float, so the caller skips those.
float DistanceToPath(Vector2 p, const std::vector<Vector2>& path) {
    float best = std::numeric_limits<float>::max();
    for (Vector2 q : path)
        best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
    return best;
}

}  // namespace

void WarnOffThePath(const Settings& settings, const std::vector<std::string>& files,
                    std::ostream& out) {
    for (const std::string& file : files) {
        const std::filesystem::path map(file);
        const std::filesystem::path script =
            std::filesystem::path(map).replace_extension(".script");
        if (!std::filesystem::exists(script))
            continue;
        const auto path = TracePath(settings, map.stem().string(), script.string());
        if (!path || path->empty())
            continue;
        for (const MapObject& object : ObjectsOf(file)) {
            const float distance = DistanceToPath(object.at, *path);
            const std::string where = fmt::format("{} '{}' at ({:.1f}, {:.1f})", object.type,
                                                  object.name, object.at.x, object.at.y);
            // A distance equal to the limit passes. At 1.2 units a star is reported but a coin is
            // not, as a jump still reaches it.
            if (object.type == "ObjectStar" && distance > kCollectDistance)
                out << "warning: " << file << ": " << where << " is not collected by "
                    << script.filename().string() << '\n';
            else if (kPickups.contains(object.type) && distance > kJumpReach)
                out << "warning: " << file << ": " << where
                    << " is out of a jump's reach of the path of " << script.filename().string()
                    << '\n';
        }
    }
}

}  // namespace bopli
