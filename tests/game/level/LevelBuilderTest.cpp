/*
 * Checks how a parsed Tiled map becomes game objects: their poses, fields, references, colliders
 * and backdrop, and the messages for maps that cannot be built. Fixture maps or JSON made in the
 * test go through TiledMap::Parse and then either to Build, which creates objects under a `level`
 * root, or to Check, which reports problems without being given a scene. Test prefabs carry a
 * Probe component whose fields receive the map's properties and whose static lists record the
 * order of waking and starting. Problem lists are compared whole, so both wording and order count.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/gameplay/Layers.h"
#include "game/level/LevelBuilder.h"
#include "game/render/BackgroundPainter.h"
#include "support/LevelTestSupport.h"

namespace bopli {
namespace {

using nlohmann::json;
using test::Probe;

// Positions come out of floating-point transforms, so they are compared within 0.0001 units and
// not exactly.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector2>& expected) {
    // The size is asserted first because the loop indexes both lists. A failed assertion leaves
    // this helper only; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        ExpectNear(actual[i].xy(), expected[i]);
}

class LevelBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These lists are static and keep the names from earlier tests, so they are emptied before
        // each test that compares them.
        Probe::awoken.clear();
        Probe::started.clear();
        test::RegisterTestPrefabs(registry);
    }

    // Reads a fixture and expects it to parse without problems. The fixture's name is passed on as
    // the map's name, which is why messages begin with "mistakes.tmj". If parsing fails, the
    // expectation is recorded and an empty map is returned, so the test can continue.
    TiledMap Parse(std::string_view fixture) {
        std::vector<std::string> problems;
        auto map = TiledMap::Parse(test::ReadLevel(fixture), fixture, problems);
        EXPECT_EQ(problems, std::vector<std::string>{});
        return map ? std::move(*map) : TiledMap{};
    }

    LevelBuild Build(const TiledMap& map) {
        return LevelBuilder(registry).Build(map, engine.activeScene(), &level);
    }

    // For ids that were built from a Probe prefab. An id that built nothing makes `at` throw, and
    // an object without a Probe would give a null pointer to dereference.
    static Probe& ProbeOf(const LevelBuild& build, int id) {
        return *build.objects.at(id)->GetComponent<Probe>();
    }

    // The engine must stay declared before `level`, which is created in its scene during member
    // initialisation.
    Engine engine;
    PrefabRegistry registry;
    GameObject& level = engine.activeScene().CreateObject("level");
};

TEST_F(LevelBuilderTest, BuildsEachObjectAtItsPoseUnderItsLayer) {
    const LevelBuild build = Build(Parse("level.tmj"));
    ASSERT_EQ(build.problems, std::vector<std::string>{});
    EXPECT_EQ(build.objects.size(), 8u);  // classless paths and markers build nothing

    GameObject& mover = *build.objects.at(5);
    EXPECT_EQ(mover.name(), "mover");
    // Two steps lead up to the root: the object hangs under an object named after its layer, and
    // that one hangs under `level`.
    EXPECT_EQ(mover.transform().parent()->gameObject().name(), "actors");
    EXPECT_EQ(mover.transform().parent()->parent(), &level.transform());
    ExpectNear(mover.transform().position().xy(), {11, 3.5f});
    EXPECT_EQ(build.objects.at(3)->name(), "Ball");  // unnamed: named after its class

    // Hidden objects and layers are built inactive and wake when shown.
    EXPECT_FALSE(build.objects.at(7)->activeSelf());
    // Object 7 is inactive itself, while object 10 is checked through its parents, as hiding a
    // layer affects everything under it.
    EXPECT_FALSE(build.objects.at(10)->activeInHierarchy());
    // Only the two visible probes have woken so far. "secret" joins the list at the moment it is
    // activated, without a frame being run.
    EXPECT_EQ(Probe::awoken, (std::vector<std::string>{"mover", "door"}));
    build.objects.at(7)->SetActive(true);
    EXPECT_EQ(Probe::awoken, (std::vector<std::string>{"mover", "door", "secret"}));
}

TEST_F(LevelBuilderTest, PropertiesSetFieldsOfEveryKind) {
    const LevelBuild build = Build(Parse("level.tmj"));
    ASSERT_TRUE(build.ok()) << ::testing::PrintToString(build.problems);
    const Probe& mover = ProbeOf(build, 5);
    EXPECT_TRUE(mover.m_bool);
    EXPECT_EQ(mover.m_int, 12);
    EXPECT_EQ(mover.m_float, 4.5f);
    EXPECT_EQ(mover.m_string, "left");
    EXPECT_EQ(mover.m_sound, "sounds/elevator.ogg");  // a file property
    EXPECT_EQ(mover.m_kind, test::ProbeKind::Third);
    EXPECT_EQ(mover.m_keys, (std::vector<std::string>{"red", "blue"}));
    // The mask is given by layer names, and the bits of the named layers are combined.
    EXPECT_EQ(mover.m_mask, LayerMask::Of(Layers::Ground) | LayerMask::Of(Layers::Physic));
    EXPECT_EQ(mover.m_offset, (Vector3{1, 2.5f, -3}));
    EXPECT_NEAR(mover.m_tint.r, 0.2f, 1e-6f);
    EXPECT_NEAR(mover.m_tint.g, 0.4f, 1e-6f);
    EXPECT_NEAR(mover.m_tint.b, 0.8f, 1e-6f);
    EXPECT_EQ(mover.m_tint.a, 1.0f);
    // Markers give their position and paths their points, in world space.
    ExpectNear(mover.m_pos, {13, 7});
    // A list of positions filled entry by entry: the second entry equals the marker position that
    // m_pos received above.
    ASSERT_EQ(mover.m_outline.size(), 2u);
    ExpectNear(mover.m_outline[0], {0, 0});
    ExpectNear(mover.m_outline[1], {13, 7});
    ExpectPoints(mover.m_path, {{10, 6}, {14, 6}, {14, 8}});
    // References are the built roots, from one property or several.
    EXPECT_EQ(mover.m_target, build.objects.at(6));
    EXPECT_EQ(mover.m_targets,
              (std::vector<GameObject*>{build.objects.at(6), build.objects.at(3)}));

    const Probe& door = ProbeOf(build, 6);
    EXPECT_EQ(door.m_float, 3.0f);  // an int property sets a float
    // An integer sets the mask's bits directly: 5 is binary 101, so layers 0 and 2.
    EXPECT_EQ(door.m_mask.bits, 5u);
    EXPECT_EQ(door.m_names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(door.m_targets, (std::vector<GameObject*>{build.objects.at(5), build.objects.at(4)}));
    EXPECT_EQ(door.m_string, "");  // no property: the default stays
}

TEST_F(LevelBuilderTest, AwakeSeesFieldsAndReferencesSet) {
    const LevelBuild build = Build(Parse("level.tmj"));
    ASSERT_TRUE(build.ok());
    // Probe keeps a copy of what its fields held when it woke. Comparing that copy, and not the
    // present fields, shows that they were filled before Awake and not just after it.
    const Probe::Seen seen = ProbeOf(build, 5).seen;
    EXPECT_EQ(seen.intValue, 12);
    EXPECT_EQ(seen.target, build.objects.at(6));
    EXPECT_EQ(seen.targets, 2u);
    EXPECT_EQ(seen.pathPoints, 3u);
    // Starting waits for the first frame, unlike waking, which happens during the build. Both
    // follow the same order.
    engine.RunFrames(1);
    EXPECT_EQ(Probe::started, (std::vector<std::string>{"mover", "door"}));
}

TEST_F(LevelBuilderTest, PositionsAreInTheParentsSpaceAndPathsInWorldSpace) {
    // The parent is moved and turned by 90 degrees, which takes (x, y) to (100 - y, 50 + x). The
    // mover at (11, 3.5) lands on (96.5, 61), and the path's first point (10, 6) on (94, 60).
    level.transform().SetLocalPosition({100, 50});
    level.transform().SetLocalRotation(90);
    const LevelBuild build = Build(Parse("level.tmj"));
    ASSERT_TRUE(build.ok());
    ExpectNear(build.objects.at(5)->transform().position().xy(), {96.5f, 61});
    const Probe& mover = ProbeOf(build, 5);
    // Paths and marker positions are stored as plain coordinates that no transform moves later, so
    // the parent's pose must already be included in them.
    ExpectPoints(mover.m_path, {{94, 60}, {94, 64}, {92, 64}});
    ExpectNear(mover.m_pos, {93, 63});
}

TEST_F(LevelBuilderTest, TerrainAndBorderGetStaticCollidersOnTheirLayers) {
    const LevelBuild build = Build(Parse("level.tmj"));
    ASSERT_TRUE(build.ok());

    GameObject& ground = *build.objects.at(1);
    EXPECT_EQ(ground.tag(), "ground");
    EXPECT_EQ(ground.layer(), Layers::Ground);
    // The object sits at the rectangle's top left corner. With y pointing up, the outline runs
    // from 0 down to -2, so the ground fills the space from y = 2 to y = 0.
    ExpectNear(ground.transform().position().xy(), {0, 2});
    const auto* outline = ground.GetComponent<PolygonCollider2D>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->points(), (std::vector<Vector2>{{0, 0}, {30, 0}, {30, -2}, {0, -2}}));

    GameObject& bounds = *build.objects.at(2);
    EXPECT_EQ(bounds.layer(), Layers::Border);
    // Unlike the terrain, a rectangular border is placed by its centre: a box of 30 by 10 around
    // (15, 5) spans 0 to 30 and 0 to 10.
    ExpectNear(bounds.transform().position().xy(), {15, 5});
    const auto* box = bounds.GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), (Vector2{30, 10}));

    // Both are solid: a ray finds the ground's top face.
    engine.RunFrames(1);
    // The ray starts at y = 10 and points down, with a mask that holds the ground layer alone, so
    // the border's box cannot be what it hits.
    auto hit = engine.System<PhysicsWorld>().Raycast({5, 10}, {0, -1}, 20, 1u << Layers::Ground);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, 2, 1e-3f);
}

TEST_F(LevelBuilderTest, TheMapsWorldDressesItsBackdrop) {
    struct Case {
        std::optional<json> world;  // the map property's value
        World built;
        std::string problem;
    };
    // A map without the property is a meadow and no problem. An unknown name and a value of the
    // wrong type each give one message, and for those two the built world is not compared.
    const Case cases[] = {
        {std::nullopt, World::Meadow, ""},
        {"snow", World::Snow, ""},
        {"castle", World::Castle, ""},
        {"lava", World::Meadow,
         "world.tmj: world \"lava\" is not a world (the worlds: meadow, canyon, snow, caves, "
         "castle)"},
        {3, World::Meadow, "world.tmj: map property \"world\" has type int; it must be a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world ? c.world->dump() : "no world");
        json map = json::parse(test::ReadLevel("level.tmj"));
        // The fixture gets an extra Background object with id 50, so there is a painter to look at
        // after the build.
        map["layers"][0]["objects"].push_back(
            {{"id", 50}, {"type", "Background"}, {"x", 0}, {"y", 0}, {"point", true}});
        if (c.world) {
            // Tiled states a property's type next to its value, so the type written here follows
            // the JSON value: "string" for a name, "int" for the 3.
            map["properties"] = json::array({{{"name", "world"},
                                              {"type", c.world->is_string() ? "string" : "int"},
                                              {"value", *c.world}}});
        }
        std::vector<std::string> problems;
        const auto parsed = TiledMap::Parse(map.dump(), "world.tmj", problems);
        ASSERT_TRUE(parsed) << testing::PrintToString(problems);
        const LevelBuild build = Build(*parsed);
        if (!c.problem.empty()) {
            EXPECT_EQ(build.problems, std::vector<std::string>{c.problem});
            continue;
        }
        ASSERT_TRUE(build.ok()) << testing::PrintToString(build.problems);
        // The world is checked twice, on the build result and on the painter, because the painter
        // holds its own value.
        EXPECT_EQ(build.world, c.built);
        const auto* backdrop = build.objects.at(50)->GetComponent<BackgroundPainter>();
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(backdrop->m_world, c.built);
    }
}

TEST_F(LevelBuilderTest, ABadMapReportsEveryProblemAndBuildsNothing) {
    // Counted before the build, so that the comparison below also covers objects created and left
    // behind by a failed build.
    const std::size_t before = engine.activeScene().ObjectCount();
    const LevelBuild build = Build(Parse("mistakes.tmj"));
    const std::string at = "mistakes.tmj: object ";
    // The order is not by id: unknown classes and bad properties come first, then the classless
    // object 6, and last the references of objects 5 and 7, which can be judged only against the
    // whole map.
    EXPECT_EQ(build.problems,
              (std::vector<std::string>{
                  at + "2 (ObjectCoinn): unknown class \"ObjectCoinn\"",
                  at + "3 (Probe): unknown property \"m_sped\"",
                  at + "4 (Probe): property \"m_int\" has type string, expected int",
                  at + "9 (Probe): property \"m_keys[1]\" has no \"m_keys[0]\" before it",
                  at + "10 (Probe): property \"m_mask\" names the unknown layer \"Grund\"",
                  at + "6: has no class; only paths and markers that other objects refer to "
                       "may have none",
                  at + "5 (Probe): property \"m_target\" refers to object 99, which does not "
                       "exist",
                  at + "7 (Probe): property \"m_target\" refers to object 8, which has no class "
                       "and builds nothing",
              }));
    EXPECT_TRUE(build.objects.empty());
    // A probe left behind would start in this frame and show up in the lists below.
    engine.RunFrames(1);
    EXPECT_EQ(engine.activeScene().ObjectCount(), before);
    EXPECT_TRUE(Probe::awoken.empty());
    EXPECT_TRUE(Probe::started.empty());
}

// One Probe (object 1) with the given properties, next to a second Probe (object 2).
std::vector<std::string> ProblemsOf(PrefabRegistry& registry, json properties) {
    // Object 2 is there to be referred to: it exists and has a class but no points, which makes it
    // a valid target and an invalid path. Ids such as 3, 5 and 7 are missing on purpose for the
    // cases that need them.
    const json map = {
        {"type", "map"},
        {"width", 4},
        {"height", 4},
        {"tilewidth", 32},
        {"tileheight", 32},
        {"layers",
         {{{"type", "objectgroup"},
           {"name", "o"},
           {"objects",
            {{{"id", 1}, {"type", "Probe"}, {"x", 0}, {"y", 0}, {"properties", properties}},
             {{"id", 2}, {"type", "Probe"}, {"x", 32}, {"y", 0}}}}}}}};
    std::vector<std::string> problems;
    const auto parsed = TiledMap::Parse(map.dump(), "t.tmj", problems);
    EXPECT_TRUE(parsed.has_value()) << ::testing::PrintToString(problems);
    // If the map does not parse, the parser's messages are returned instead, so the caller's
    // comparison fails with the cause in view.
    return parsed ? LevelBuilder(registry).Check(*parsed) : problems;
}

using test::Property;

TEST_F(LevelBuilderTest, PropertyTypesAreCheckedAgainstFieldTypes) {
    struct Case {
        json properties;
        std::string problem;  // after "t.tmj: object 1 (Probe): property "
    };
    // Each entry breaks one rule, and the expected text starts at the property's name. In "2, x"
    // and "2, 5" the first id is valid, so only the second one is reported.
    const Case cases[] = {
        {{Property("m_bool", "int", 1)}, R"("m_bool" has type int, expected bool)"},
        {{Property("m_int", "float", 1.5)}, R"("m_int" has type float, expected int)"},
        {{Property("m_kind", "string", "Second")}, R"("m_kind" has type string, expected int)"},
        {{Property("m_float", "string", "1")}, R"("m_float" has type string, expected float)"},
        {{Property("m_string", "int", 3)}, R"("m_string" has type int, expected string)"},
        {{Property("m_tint", "string", "#ffffff")}, R"("m_tint" has type string, expected color)"},
        {{Property("m_mask", "float", 1)},
         R"("m_mask" has type float, expected int or string of layer names)"},
        {{Property("m_pos", "string", "1, 2, 3")},
         R"("m_pos" is "1, 2, 3", expected string "x, y" or object)"},
        {{Property("m_offset", "string", "1, two")},
         R"("m_offset" is "1, two", expected string "x, y[, z]" or object)"},
        {{Property("m_pos", "object", 7)}, R"("m_pos" refers to object 7, which does not exist)"},
        {{Property("m_path", "object", 2)},
         R"("m_path" refers to object 2, which is not a polyline or polygon)"},
        {{Property("m_path", "string", "1, 2")},
         R"("m_path" has type string, expected object (a polyline or polygon))"},
        {{Property("m_target", "int", 2)}, R"("m_target" has type int, expected object)"},
        {{Property("m_target", "object", 3)},
         R"("m_target" refers to object 3, which does not exist)"},
        {{Property("m_targets", "string", "2, x")},
         R"("m_targets" has "x", which is not an object id)"},
        {{Property("m_targets", "string", "2, 5")},
         R"("m_targets" refers to object 5, which does not exist)"},
        {{Property("m_targets[0]", "object", 0)}, R"("m_targets[0]" refers to no object)"},
        {{Property("m_keys", "string", "a"), Property("m_keys[0]", "string", "b")},
         R"("m_keys" and "m_keys[0]" both give the list; use one form)"},
        {{Property("m_keys[0]", "int", 4)}, R"("m_keys[0]" has type int, expected string)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        EXPECT_EQ(ProblemsOf(registry, c.properties),
                  std::vector<std::string>{"t.tmj: object 1 (Probe): property " + c.problem});
    }
    // The counterpart without mistakes: a list may name the object it belongs to, here object 1,
    // and a single reference may repeat a target from the list.
    EXPECT_EQ(ProblemsOf(registry, {Property("m_targets", "string", "2, 1"),
                                    Property("m_target", "object", 2)}),
              std::vector<std::string>{});
}

// The parser accepts these shapes, so the messages come from the prefabs' own limits: an ellipse
// as terrain, a point as border, and a terrain polygon with two points where three are the least
// that encloses an area.
TEST_F(LevelBuilderTest, ShapesAStructuralPrefabCannotUseAreProblems) {
    const json map = {{"width", 4},
                      {"height", 4},
                      {"tilewidth", 32},
                      {"tileheight", 32},
                      {"layers",
                       {{{"type", "objectgroup"},
                         {"name", "o"},
                         {"objects",
                          {{{"id", 1}, {"type", "Terrain"}, {"x", 0}, {"y", 0}, {"ellipse", true}},
                           {{"id", 2}, {"type", "Border"}, {"x", 0}, {"y", 0}, {"point", true}},
                           {{"id", 3},
                            {"type", "Terrain"},
                            {"x", 0},
                            {"y", 0},
                            {"polygon", {{{"x", 0}, {"y", 0}}, {{"x", 1}, {"y", 0}}}}}}}}}}};
    std::vector<std::string> problems;
    const auto parsed = TiledMap::Parse(map.dump(), "t.tmj", problems);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(LevelBuilder(registry).Check(*parsed),
              (std::vector<std::string>{
                  "t.tmj: object 1 (Terrain): a terrain is a polygon or a rectangle",
                  "t.tmj: object 2 (Border): a border is a rectangle, a polyline or a polygon",
                  "t.tmj: object 3 (Terrain): a terrain polygon needs at least 3 points",
              }));
}

}  // namespace
}  // namespace bopli
