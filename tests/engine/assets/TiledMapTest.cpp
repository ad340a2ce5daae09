/*
 * Checks how Tiled JSON maps are read, how their objects are placed in the world, and how bad maps
 * are refused. The shape tests share a fixture that parses one map file and looks objects up by
 * id; the problem tests mostly build small maps as JSON values, break one thing and compare the
 * messages. Parse and Load either return a map or add lines to the caller's problem list, each
 * naming the source. The last test feeds damaged text through parsing and placement to show that
 * neither crashes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/TiledMap.h"
#include "engine/core/Scene.h"
#include "support/TestData.h"

namespace bopli {
namespace {

using nlohmann::json;

std::string FixturePath(std::string_view name) {
    // The two literals are joined at compile time, so BOPLI_SOURCE_DIR must be a string literal.
    return std::string(BOPLI_SOURCE_DIR "/tests/data/levels/") + std::string(name);
}

std::string ReadFixture(std::string_view name) {
    // A file that cannot be opened gives empty text, which then shows up as a parse failure in the
    // caller.
    std::ifstream in(FixturePath(name));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the caller gets an empty map and carries on.
TiledMap ParseOk(const std::string& text, std::string_view source = "t.tmj") {
    std::vector<std::string> problems;
    auto map = TiledMap::Parse(text, source, problems);
    EXPECT_TRUE(map.has_value());
    EXPECT_EQ(problems, std::vector<std::string>{});
    return map ? std::move(*map) : TiledMap{};
}

// Expects the map to be refused, and hands back the problems in the order they were found.
std::vector<std::string> ProblemsOf(const std::string& text) {
    std::vector<std::string> problems;
    EXPECT_FALSE(TiledMap::Parse(text, "t.tmj", problems).has_value());
    return problems;
}

// The tolerance absorbs rounding from the sine and cosine of rotated objects.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class TiledMapShapesTest : public ::testing::Test {
protected:
    TiledMap map = ParseOk(ReadFixture("shapes.tmj"), "shapes.tmj");
    // An unknown id is recorded as a failure and the first object stands in, so the test can go on
    // without a null reference. This needs a map with at least one object. The reference points
    // into the fixture's map.
    const TiledObject& Object(int id) {
        const TiledObject* object = map.FindObject(id);
        EXPECT_NE(object, nullptr) << id;
        return object ? *object : map.objects().front();
    }
};

TEST_F(TiledMapShapesTest, ReadsLayersObjectsAndShapes) {
    EXPECT_EQ(map.width(), 20);
    EXPECT_EQ(map.height(), 10);
    // 10 rows of 32 pixels.
    EXPECT_EQ(map.heightInPixels(), 320.0f);

    // The tile layer is skipped; the group comes before the layer it holds.
    ASSERT_EQ(map.layers().size(), 3u);
    EXPECT_EQ(map.layers()[0].name, "objects");
    EXPECT_TRUE(map.layers()[1].group);
    EXPECT_EQ(map.layers()[2].name, "deco");
    // The parent is an index into layers(): 1 is the group just checked.
    EXPECT_EQ(map.layers()[2].parent, 1);
    EXPECT_TRUE(map.LayerVisible(0));
    EXPECT_FALSE(map.LayerVisible(2));

    std::vector<int> ids;
    for (const TiledObject& object : map.objects())
        ids.push_back(object.id);
    // Objects are not sorted by id: 6 comes after 7 because it lies in the last layer, the one
    // inside the group.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 7, 6}));

    EXPECT_EQ(Object(1).className, "ObjectBox");   // under "type"
    EXPECT_EQ(Object(2).className, "ObjectDoor");  // under "class"
    EXPECT_EQ(Object(3).className, "");
    EXPECT_EQ(Object(1).name, "crate");
    EXPECT_EQ(Object(1).shape, TiledShape::Rectangle);
    EXPECT_EQ(Object(3).shape, TiledShape::Point);
    EXPECT_EQ(Object(4).shape, TiledShape::Polyline);
    EXPECT_EQ(Object(5).shape, TiledShape::Ellipse);
    EXPECT_FALSE(Object(5).visible);
    EXPECT_EQ(Object(6).shape, TiledShape::Polygon);
    EXPECT_EQ(Object(6).layer, 2);
    EXPECT_EQ(Object(7).shape, TiledShape::Tile);
    // Points are relative to the object's position, in pixels with y pointing down.
    EXPECT_EQ(Object(4).points, (std::vector<Vector2>{{0, 0}, {64, 0}, {64, 64}}));
    // The group's offset moves what it holds.
    EXPECT_EQ(Object(6).position, (Vector2{216, 192}));

    ASSERT_NE(map.FindProperty("music"), nullptr);
    EXPECT_EQ(map.FindProperty("music")->text, "level-2");
    EXPECT_EQ(map.FindProperty("m_waitFirstTime")->floatValue, 5.0f);
}

TEST_F(TiledMapShapesTest, ReadsPropertiesOfEveryType) {
    const TiledObject& crate = Object(1);
    // Returns a copy, and a default property after recording a failure when the name is missing,
    // so the checks below never dereference null.
    const auto get = [&](std::string_view name) {
        const TiledProperty* p = crate.FindProperty(name);
        EXPECT_NE(p, nullptr) << name;
        return p ? *p : TiledProperty{};
    };
    EXPECT_EQ(get("m_bool").type, TiledPropertyType::Bool);
    EXPECT_TRUE(get("m_bool").boolValue);
    EXPECT_EQ(get("m_int").type, TiledPropertyType::Int);
    EXPECT_EQ(get("m_int").intValue, -7);
    EXPECT_EQ(get("m_float").floatValue, 2.5f);
    EXPECT_EQ(get("m_string").text, "hello");
    EXPECT_EQ(get("m_file").type, TiledPropertyType::File);
    EXPECT_EQ(get("m_file").text, "../sounds/door.ogg");
    EXPECT_EQ(get("m_target").type, TiledPropertyType::Object);
    EXPECT_EQ(get("m_target").intValue, 3);
    // Alpha comes first in the file but last in TiledColor, so #80FF0000 reads as 255, 0, 0, 0x80.
    EXPECT_EQ(get("m_color").color, (TiledColor{255, 0, 0, 0x80}));  // #AARRGGBB
    EXPECT_EQ(get("m_unset").type, TiledPropertyType::Color);
    EXPECT_EQ(get("m_unset").text, "");

    const TiledProperty timing = get("m_timing");
    EXPECT_EQ(timing.type, TiledPropertyType::Class);
    EXPECT_EQ(timing.propertyType, "Timing");
    // The map sorts the members by name, so the comparison does not depend on their order in the
    // file.
    std::map<std::string, TiledPropertyType> members;
    for (const TiledProperty& member : timing.members)
        members[member.name] = member.type;
    EXPECT_EQ(members,
              (std::map<std::string, TiledPropertyType>{{"m_inner", TiledPropertyType::Class},
                                                        {"m_label", TiledPropertyType::String},
                                                        {"m_speed", TiledPropertyType::Float},
                                                        {"m_wait", TiledPropertyType::Int}}));
}

TEST_F(TiledMapShapesTest, PosesAreWorldUnitsWithYUpAndRotationCounterClockwise) {
    struct Case {
        int id;
        Vector2 position;
        Vector2 size;
        float rotation;
    };
    // One world unit is 32 pixels, and y is measured up from the bottom of the 320-pixel map.
    // Object 6 at pixel (216, 192) lands at 216 / 32 = 6.75 and (320 - 192) / 32 = 4. Object 2 has
    // its top-left corner at (10, 5) in the world; its centre lies (1, -0.5) from there, which a
    // clockwise quarter turn makes (-0.5, -1), giving (9.5, 4).
    const Case cases[] = {
        {1, {3, 6.5f}, {2, 1}, 0},         // centre of a rectangle
        {2, {9.5f, 4}, {2, 1}, -90},       // turned 90 degrees clockwise about its top-left
        {3, {3.125f, 0.625f}, {0, 0}, 0},  // a point is where it is
        {4, {1, 9}, {0, 0}, 0},            // a polyline sits at its first point
        {5, {0.5f, 9.5f}, {1, 1}, 0},      // centre of an ellipse at the top-left corner
        {6, {6.75f, 4}, {0, 0}, -180},     // a polygon in an offset group
        {7, {0.5f, 0.5f}, {1, 1}, 0},      // a tile object hangs from its bottom-left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TiledPose pose = map.PoseOf(Object(c.id));
        ExpectNear(pose.position, c.position);
        ExpectNear(pose.size, c.size);
        EXPECT_FLOAT_EQ(pose.rotation, c.rotation);
    }
    // World points have position and rotation applied; pose points have neither. The pixel offset
    // (64, 64) becomes (2, -2) because y is flipped, and added to the position (1, 9) it gives (3,
    // 7).
    EXPECT_EQ(map.WorldPoints(Object(4)), (std::vector<Vector2>{{1, 9}, {3, 9}, {3, 7}}));
    EXPECT_EQ(map.PoseOf(Object(4)).points, (std::vector<Vector2>{{0, 0}, {2, 0}, {2, -2}}));
    // Only shapes made of points have world points; a rectangle is described by its position and
    // size.
    EXPECT_TRUE(map.WorldPoints(Object(1)).empty());
}

// Local points placed with the pose's position and rotation by the engine's own transform must
// land on the world points: the two conventions agree.
TEST_F(TiledMapShapesTest, PosePointsThroughATransformGiveTheWorldPoints) {
    Scene scene("poses");
    // Object 4 is an unrotated polyline, while 6 is a polygon turned by 180 degrees in an offset
    // group, so both the plain and the combined case are covered.
    for (int id : {4, 6}) {
        const TiledPose pose = map.PoseOf(Object(id));
        GameObject& object = scene.CreateObject("o");
        object.transform().SetLocalPosition(pose.position);
        object.transform().SetLocalRotation(pose.rotation);
        const std::vector<Vector2> world = map.WorldPoints(Object(id));
        // The loop indexes both lists with one counter, so the sizes must match first.
        ASSERT_EQ(world.size(), pose.points.size());
        for (std::size_t i = 0; i < world.size(); ++i)
            ExpectNear(object.transform().TransformPoint(pose.points[i]), world[i]);
    }
}

// A one-layer map; `objects` go in its object layer.
json SmallMap(json objects) {
    // nlohmann turns a braced list of string-keyed pairs into an object and other lists into
    // arrays. The extra braces around the layer are what make "layers" an array with one object in
    // it.
    return {{"type", "map"},
            {"orientation", "orthogonal"},
            {"width", 4},
            {"height", 4},
            {"tilewidth", 32},
            {"tileheight", 32},
            {"tilesets", json::array()},
            {"layers", {{{"type", "objectgroup"}, {"name", "o"}, {"objects", objects}}}}};
}

// A valid one-tile rectangle at the origin. Keys in `extra` replace the defaults or are added to
// them, so {{"x", nullptr}} spoils just x.
json Rect(int id, json extra = json::object()) {
    json object = {{"id", id}, {"x", 0}, {"y", 0}, {"width", 32}, {"height", 32}};
    object.update(extra);
    return object;
}

// Adds a single property named "m_p", the name the expected messages quote.
json WithProperty(int id, std::string type, json value) {
    return Rect(id, {{"properties", {{{"name", "m_p"}, {"type", type}, {"value", value}}}}});
}

TEST(TiledMapProblemsTest, EachProblemNamesTheFileAndTheObject) {
    json deep = {{"type", "objectgroup"}, {"name", "o"}, {"objects", json::array()}};
    // Each round wraps the previous layer in one more group. 33 rounds put the innermost layer one
    // level past the limit of 32.
    for (int i = 0; i < 33; ++i)
        deep = {{"type", "group"}, {"name", "g"}, {"layers", {deep}}};
    json deepMap = SmallMap(json::array());
    deepMap["layers"] = {deep};
    json wide = SmallMap(json::array());
    wide["width"] = 0;
    json isometric = SmallMap(json::array());
    isometric["orientation"] = "isometric";
    json weirdLayer = SmallMap(json::array());
    weirdLayer["layers"][0]["type"] = "weird";

    struct Case {
        // Owns its text because dump() returns a temporary; a pointer into it would dangle once
        // the table is built.
        std::string text;
        std::string problem;
    };
    // Each entry breaks one rule and gives the full message. 4294967296 is 2 to the power of 32:
    // cut down to 32 bits it would become 0, so it must be refused like 1.5. The 1e39 case is
    // written as raw text and is a valid double, but exceeds the float maximum of about 3.4e38. An
    // object without an id is reported as object 0, with its layer named to help find it.
    const Case cases[] = {
        {SmallMap({Rect(3, {{"x", nullptr}})}).dump(),
         "t.tmj: object 3: \"x\" is not a finite number"},
        {SmallMap({Rect(3, {{"y", "1"}})}).dump(), "t.tmj: object 3: \"y\" is not a finite number"},
        {SmallMap({Rect(3), Rect(3)}).dump(),
         "t.tmj: object 3: the id is used by another object too"},
        {SmallMap({Rect(3, {{"type", "A"}, {"class", "B"}})}).dump(),
         "t.tmj: object 3: \"type\" \"A\" and \"class\" \"B\" differ"},
        {SmallMap({WithProperty(3, "int", 1.5)}).dump(),
         "t.tmj: object 3: property \"m_p\": the value is not an integer"},
        {SmallMap({WithProperty(3, "int", 4294967296)}).dump(),
         "t.tmj: object 3: property \"m_p\": the value is not an integer"},
        {SmallMap({WithProperty(3, "color", "red")}).dump(),
         "t.tmj: object 3: property \"m_p\": the value is not #RRGGBB or #AARRGGBB"},
        {SmallMap({WithProperty(3, "object", -2)}).dump(),
         "t.tmj: object 3: property \"m_p\": the value is not an object id"},
        {SmallMap({WithProperty(3, "bool", 1)}).dump(),
         "t.tmj: object 3: property \"m_p\": the value is not true or false"},
        {SmallMap({WithProperty(3, "vector", 1)}).dump(),
         "t.tmj: object 3: property \"m_p\": unknown property type \"vector\""},
        {SmallMap({WithProperty(3, "class", {{"m_list", {1, 2}}})}).dump(),
         "t.tmj: object 3: property \"m_p\": member \"m_list\": the value is not a bool, number, "
         "string or class"},
        // Too large for a float.
        {R"({"width":4,"height":4,"tilewidth":32,"tileheight":32,"layers":[{"type":"objectgroup",)"
         R"("name":"o","objects":[{"id":3,"x":1e39,"y":0}]}]})",
         "t.tmj: object 3: \"x\" is not a finite number"},
        {SmallMap({{{"x", 0}, {"y", 0}}}).dump(),
         "t.tmj: object 0 of layer \"o\": \"id\" is missing"},
        {wide.dump(), "t.tmj: \"width\" is 0, not a positive size"},
        {isometric.dump(),
         "t.tmj: orientation \"isometric\" is not supported; levels are orthogonal"},
        {weirdLayer.dump(), "t.tmj: layer \"o\": unknown layer type \"weird\""},
        {deepMap.dump(), "t.tmj: group layers nest deeper than 32"},
        {"[1, 2]", "t.tmj: not a Tiled map (the top level is not a JSON object)"},
        {R"({"type":"tileset"})", "t.tmj: not a Tiled map (its type is \"tileset\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const auto problems = ProblemsOf(c.text);
        // The expected line only has to be among the problems, so a map that causes further
        // messages still passes. The next test checks a complete list.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << ::testing::PrintToString(problems);
    }
}

TEST(TiledMapProblemsTest, CollectsEveryProblemOfAMap) {
    // Parsing goes on after a faulty object, so one run lists three problems in object order.
    // Rect(4) is valid and must add nothing, even though it follows three faulty objects.
    const json map = SmallMap({Rect(1, {{"x", "left"}}), WithProperty(2, "float", "fast"),
                               Rect(3, {{"template", "coin.tx"}}), Rect(4)});
    EXPECT_EQ(ProblemsOf(map.dump()),
              (std::vector<std::string>{
                  "t.tmj: object 1: \"x\" is not a finite number",
                  "t.tmj: object 2: property \"m_p\": the value is not a finite number",
                  "t.tmj: object 3: uses template \"coin.tx\"; detach it so the map is "
                  "self-contained",
              }));
}

TEST(TiledMapProblemsTest, RefusesExternalTilesetsAndTemplates) {
    const std::string path = FixturePath("external.tmj");
    std::vector<std::string> problems;
    EXPECT_FALSE(TiledMap::Load(path, problems).has_value());
    // Load uses the path it was given as the source name. The tileset problem comes before the
    // object's, and neither hides the other.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            path + ": tileset \"tiles.tsx\" is external; embed it in the map",
                            path + ": object 1: uses template \"coin.tx\"; detach it so the map is "
                                   "self-contained",
                        }));
}

TEST(TiledMapProblemsTest, MissingFileAndBrokenJsonAreProblems) {
    std::vector<std::string> problems;
    EXPECT_FALSE(TiledMap::Load("/nonexistent/level.tmj", problems).has_value());
    EXPECT_EQ(problems, std::vector<std::string>{
                            "cannot open /nonexistent/level.tmj: No such file or directory"});
    // The list belongs to the caller and is reused, so it is emptied to keep the first message out
    // of the next comparison.
    problems.clear();
    EXPECT_FALSE(TiledMap::Load("/tmp", problems).has_value());
    EXPECT_EQ(problems, std::vector<std::string>{"cannot read /tmp: it is a folder"});
    const auto broken = ProblemsOf(R"({"width": 4,)");
    ASSERT_EQ(broken.size(), 1u);
    // Only the beginning is compared, because the rest of the message is the JSON library's own
    // wording.
    EXPECT_TRUE(broken[0].starts_with("t.tmj: not valid JSON: parse error at line 1")) << broken[0];
    // A number beyond a double is refused by the JSON reader itself (found by the fuzzer).
    const auto overflow = ProblemsOf(R"({"width": 1e400})");
    ASSERT_EQ(overflow.size(), 1u);
    EXPECT_TRUE(overflow[0].starts_with("t.tmj: not valid JSON: number overflow")) << overflow[0];
}

// Whatever bytes come in, parsing ends with a map or with problems, and never crashes.
TEST(TiledMapProblemsTest, TruncatedAndCorruptedFilesNeverCrash) {
    const std::string text = ReadFixture("shapes.tmj");
    // Accepts either outcome but checks each: a refusal must give at least one problem, with the
    // source name in front of every line, and an accepted map must also get through placing all
    // its objects, since damaged numbers or points could pass parsing and fail only there.
    const auto parse = [](const std::string& input) {
        std::vector<std::string> problems;
        auto map = TiledMap::Parse(input, "t.tmj", problems);
        if (!map) {
            EXPECT_FALSE(problems.empty());
            for (const std::string& line : problems)
                EXPECT_TRUE(line.starts_with("t.tmj: ")) << line;
            return;
        }
        for (const TiledObject& object : map->objects()) {
            map->PoseOf(object);
            map->WorldPoints(object);
        }
    };
    // Cuts the file at every third length, starting with empty text and stopping short of the
    // whole file.
    for (std::size_t length = 0; length < text.size(); length += 3)
        parse(text.substr(0, length));

    // Replace three bytes at a time with characters that matter to JSON.
    const std::string alphabet = "{}[]\":,-0123456789.eE truefalsnul\\";
    // 600 rounds of six bytes, two for each of the three replacements. The bytes come from a
    // pattern rather than a random source, so a failing round can be repeated.
    const std::vector<uint8_t> noise = test::PatternBytes(600 * 6, 7);
    for (std::size_t i = 0; i < noise.size(); i += 6) {
        // Each round starts from the intact text, so damage does not pile up until nothing gets
        // past the JSON reader.
        std::string mutated = text;
        for (std::size_t k = i; k < i + 6; k += 2) {
            // The two bytes form a 16-bit number, high byte first, wrapped to the text length.
            // Bytes 1 and 2 give 258, and 1 ^ 2 = 3 picks ']' from the alphabet. Two replacements
            // may hit the same place, so a round can change fewer than three bytes.
            const std::size_t at = (std::size_t(noise[k]) << 8 | noise[k + 1]) % mutated.size();
            mutated[at] = alphabet[(noise[k] ^ noise[k + 1]) % alphabet.size()];
        }
        parse(mutated);
    }
}

}  // namespace
}  // namespace bopli
