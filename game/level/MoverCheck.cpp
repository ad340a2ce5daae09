/*
 * Looks through a parsed map for islands, springs and teleports that could not work and describes
 * each finding as a line of text, without building anything. It takes two passes, because a
 * teleport may name a partner that comes later in the map.
 */
#include "game/level/MoverCheck.h"

#include <fmt/format.h>

#include <set>

#include "game/level/LevelBuildState.h"

namespace bopli {

namespace {

// The two defaults differ, so a teleport that sets neither key looks for "PUBLIC_KEY" and is
// warned about unless some teleport has that as its private key.
constexpr const char* kDefaultPrivateKey = "PRIVATE_KEY";
constexpr const char* kDefaultPublicKey = "PUBLIC_KEY";

std::string KeyOf(const TiledObject& object, std::string_view name, const char* fallback) {
    const TiledProperty* key = object.FindProperty(name);
    return key ? key->text : fallback;
}

// A missing property does not count as zero. Both number types are tested because the map may hold
// the value as an int or a float.
bool IsZero(const TiledProperty* value) {
    return value && ((value->type == TiledPropertyType::Float && value->floatValue == 0) ||
                     (value->type == TiledPropertyType::Int && value->intValue == 0));
}

}  // namespace

void CheckMovers(const TiledMap& map, std::vector<std::string>& problems,
                 std::vector<std::string>& warnings) {
    std::set<std::string, std::less<>> privateKeys;
    for (const TiledObject& object : map.objects()) {
        if (object.className == "ObjectTeleport")
            privateKeys.insert(KeyOf(object, "m_privateKey", kDefaultPrivateKey));
    }
    for (const TiledObject& object : map.objects()) {
        // The path is a list, which can also be given item by item; a first item "m_path[0]" is
        // therefore enough.
        if (object.className == "ObjectIsland" && !object.FindProperty("m_path") &&
            !object.FindProperty("m_path[0]")) {
            problems.push_back(
                fmt::format("{}: an island needs a path: set \"m_path\" to a polyline",
                            ObjectWhere(map, object)));
        } else if (object.className == "ObjectSprings" && IsZero(object.FindProperty("m_force"))) {
            problems.push_back(fmt::format("{}: a spring with \"m_force\" 0 throws nothing",
                                           ObjectWhere(map, object)));
        } else if (object.className == "ObjectTeleport") {
            const std::string key = KeyOf(object, "m_publicKey", kDefaultPublicKey);
            if (!privateKeys.contains(key))
                warnings.push_back(
                    fmt::format("{}: its public key \"{}\" is no teleport's private key: it sends "
                                "nothing anywhere",
                                ObjectWhere(map, object), key));
        }
    }
}

}  // namespace bopli
