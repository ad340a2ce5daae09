/*
 * Checks what LevelBuilder reports about doors, elevators, mirrors and switches in maps put
 * together as JSON. Each test lists its objects, and Check wraps them in a map, parses it and
 * returns the problems, while warnings come back through a reference. The two lists are kept
 * apart: a machine that cannot work is a problem, whereas a key without a partner is only a
 * warning. The expected texts are compared whole and in order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/level/LevelBuilder.h"
#include "tests/support/LevelTestSupport.h"

namespace bopli {
namespace {

using nlohmann::json;

using test::Property;

json Object(int id, std::string type, json properties) {
    // Each id gets its own tile column, 32 pixels apart, so no two objects share a position.
    return {{"id", id}, {"type", type},  {"x", 32 * id},
            {"y", 0},   {"point", true}, {"properties", properties}};
}

// The problems of a map of the given objects, and its warnings.
std::vector<std::string> Check(json objects, std::vector<std::string>& warnings) {
    const json map = {{"type", "map"},
                      {"orientation", "orthogonal"},
                      {"width", 20},
                      {"height", 10},
                      {"tilewidth", 32},
                      {"tileheight", 32},
                      {"layers", {{{"type", "objectgroup"}, {"name", "o"}, {"objects", objects}}}}};
    std::vector<std::string> problems;
    const auto parsed = TiledMap::Parse(map.dump(), "t.tmj", problems);
    EXPECT_TRUE(parsed.has_value());
    // If the map does not parse, the parser's problems are returned, so they show up in the
    // caller's comparison as well.
    return parsed ? LevelBuilder().Check(*parsed, &warnings) : problems;
}

TEST(MachineryCheckTest, MissingSlidingPartsAndMirrorsThatCannotTurnAreProblems) {
    Engine engine;
    // Turns for (100 - 10) / 45 = 2 s, which is positive, so the mirror given these values is not
    // reported.
    const json good = {Property("m_startAngle", "float", 10), Property("m_maxAngle", "float", 100),
                       Property("m_rotateSpeed", "float", 45), Property("m_key", "string", "m")};
    // Object 2 leaves its start angle at the default of 0: (90 - 0) / -10 = -9 s. Object 0 stands
    // for no reference, which is how the door and the elevator come to lack their part. The key
    // "m" is shared by all of them, so that no key warning mixes in.
    const json objects = {
        Object(1, "ObjectMirror", {Property("m_key", "string", "m")}),  // -1 s by default
        Object(2, "ObjectMirror",
               {Property("m_maxAngle", "float", 90), Property("m_rotateSpeed", "float", -10),
                Property("m_key", "string", "m")}),
        Object(3, "ObjectMirror", good),
        Object(4, "ObjectDoor",
               {Property("m_door", "object", 0), Property("m_key", "string", "m")}),
        Object(5, "ObjectElevator",
               {Property("m_floor", "object", 0), Property("m_key", "string", "m")}),
        Object(6, "ObjectSwitch", {Property("m_keys", "string", "m")}),
    };
    std::vector<std::string> warnings;
    EXPECT_EQ(Check(objects, warnings),
              (std::vector<std::string>{
                  "t.tmj: object 1 (ObjectMirror): m_startAngle, m_maxAngle, m_rotateSpeed: the "
                  "turning time (m_maxAngle - m_startAngle) / m_rotateSpeed is -1 s; it must be "
                  "positive",
                  "t.tmj: object 2 (ObjectMirror): m_startAngle, m_maxAngle, m_rotateSpeed: the "
                  "turning time (m_maxAngle - m_startAngle) / m_rotateSpeed is -9 s; it must be "
                  "positive",
                  "t.tmj: object 4 (ObjectDoor): m_door: the door has no sliding part",
                  "t.tmj: object 5 (ObjectElevator): m_floor: the elevator has no floor",
              }));
    EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
}

TEST(MachineryCheckTest, KeysThatNoSenderRaisesOrNoReceiverHearsAreWarnings) {
    Engine engine;
    // The switch's list is split at the comma and the space is dropped, giving "gate" and
    // "lonely". Object 2 hears the first; "gold" pairs the key with its door, so neither of those
    // is reported.
    const json objects = {
        Object(1, "ObjectSwitch", {Property("m_keys", "string", "gate, lonely")}),
        Object(2, "ObjectDoor", {Property("m_key", "string", "gate")}),
        Object(3, "ObjectElevator", {Property("m_key", "string", "nobody")}),
        Object(4, "ObjectKey", {Property("m_key", "string", "gold")}),
        Object(5, "ObjectDoorKey", {Property("m_key", "string", "gold")}),
    };
    std::vector<std::string> warnings;
    EXPECT_TRUE(Check(objects, warnings).empty());
    // Receivers without a sender come before senders without a receiver, which is why object 3
    // precedes object 1.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "t.tmj: object 3 (ObjectElevator): key \"nobody\" is raised by no sender",
                  "t.tmj: object 1 (ObjectSwitch): key \"lonely\" is listened to by no "
                  "receiver",
              }));
}

}  // namespace
}  // namespace bopli
