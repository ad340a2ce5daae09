/*
 * Checks the rules for islands, springs and teleports by calling CheckMovers directly on a parsed
 * map, without building a level. Check wraps the given objects in a map and returns two lists,
 * problems first and warnings second. Each test expects one of the lists to be filled and the
 * other to stay empty.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/level/LevelCheck.h"
#include "game/level/MoverCheck.h"
#include "tests/support/LevelTestSupport.h"

namespace bopli {
namespace {

using test::Property;

using nlohmann::json;

// The default is an explicit empty array, because a default json value would be null and not a
// list.
json Object(int id, const char* className, json properties = json::array()) {
    return {{"id", id},     {"type", className},       {"x", 0}, {"y", 0}, {"width", 32},
            {"height", 32}, {"properties", properties}};
}

std::pair<std::vector<std::string>, std::vector<std::string>> Check(json objects) {
    const json map = {
        {"type", "map"},
        {"orientation", "orthogonal"},
        {"width", 10},
        {"height", 10},
        {"tilewidth", 32},
        {"tileheight", 32},
        {"tilesets", json::array()},
        {"layers",
         {{{"id", 1}, {"name", "objects"}, {"type", "objectgroup"}, {"objects", objects}}}}};
    std::vector<std::string> parseProblems, problems, warnings;
    const auto parsed = TiledMap::Parse(map.dump(), "m.tmj", parseProblems);
    EXPECT_TRUE(parsed) << ::testing::PrintToString(parseProblems);
    // A failed parse has already failed the test; the guard keeps the empty optional from being
    // read, and both lists come back empty.
    if (parsed)
        CheckMovers(*parsed, problems, warnings);
    return {problems, warnings};
}

TEST(MoverCheckTest, RefusesIslandsWithoutAPathAndSpringsWithoutForce) {
    // Id 4 belongs to no object here, yet object 2 is accepted: this check asks whether "m_path"
    // is set, not whether its target exists. Object 6 shows that the default force is not zero.
    const auto [problems, warnings] = Check({
        Object(1, "ObjectIsland"), Object(2, "ObjectIsland", {Property("m_path", "object", 4)}),
        Object(3, "ObjectSprings", {Property("m_force", "float", 0)}),
        Object(5, "ObjectSprings", {Property("m_force", "float", 9000)}),
        Object(6, "ObjectSprings"),  // the default force
    });
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "m.tmj: object 1 (ObjectIsland): an island needs a path: set "
                            "\"m_path\" to a polyline",
                            "m.tmj: object 3 (ObjectSprings): a spring with \"m_force\" 0 throws "
                            "nothing"}));
    EXPECT_TRUE(warnings.empty());
}

TEST(MoverCheckTest, WarnsOfTeleportsThatSendToNoPrivateKey) {
    // Object 1 sends to "b", the private key of object 2, and passes. That no teleport sends to
    // "a" is not reported, since only the public key is looked up.
    const auto [problems, warnings] = Check({
        Object(1, "ObjectTeleport",
               {Property("m_privateKey", "string", "a"), Property("m_publicKey", "string", "b")}),
        Object(2, "ObjectTeleport",
               {Property("m_privateKey", "string", "b"),
                Property("m_publicKey", "string", "nowhere")}),
        Object(3, "ObjectTeleport"),  // "PUBLIC_KEY" to "PRIVATE_KEY": no such key here
    });
    EXPECT_TRUE(problems.empty());
    // Object 3 sets neither key, so its default public key is checked like one written in the map.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "m.tmj: object 2 (ObjectTeleport): its public key \"nowhere\" is no "
                            "teleport's private key: it sends nothing anywhere",
                            "m.tmj: object 3 (ObjectTeleport): its public key \"PUBLIC_KEY\" is no "
                            "teleport's private key: it sends nothing anywhere"}));
}

}  // namespace
}  // namespace bopli
