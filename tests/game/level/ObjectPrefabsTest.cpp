/*
 * Checks the objects that levels are made of: their tags, layers, triggers and named parts, the
 * fields a map can set, and the skeleton files they draw with. Some tests create an object
 * straight from its class name, others go through BuildMap, which parses a one-object map and
 * builds it under the level object, after which MainOf fetches the component. The skeleton tests
 * need no objects: they load content files directly or ask ObjectSkeletons by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ObjectSkeletons.h"
#include "game/level/LevelBuilder.h"
#include "game/objects/ObjectAds.h"
#include "game/objects/ObjectAdsSkin.h"
#include "game/objects/ObjectHint.h"
#include "game/objects/ObjectKey.h"
#include "game/objects/ObjectTestWorld.h"
#include "game/objects/ObjectZoomCamera.h"
#include "tests/support/LevelTestSupport.h"

namespace bopli {
namespace {

using nlohmann::json;
using test::Property;

class ObjectPrefabsTest : public test::ObjectTestWorld {};

TEST_F(ObjectPrefabsTest, EachClassBuildsItsTaggedTriggerAndNamedParts) {
    struct Case {
        const char* className;
        const char* tag;
        std::vector<const char*> children;
    };
    // ObjectBall carries the tag "star" like ObjectStar, so code that goes by the tag treats the
    // two alike. An empty list of parts leaves only the tag, the layer and the trigger to check.
    const Case cases[] = {
        {"ObjectHome",
         "Untagged",
         {"area", "graphic", "finish-point", "text-star", "icon-star", "icon-ball"}},
        {"ObjectSavePoint", "Untagged", {"off", "on"}},
        {"ObjectHint", "Untagged", {"hint"}},
        {"ObjectZoomCamera", "Untagged", {}},
        {"ObjectCoin", "coin", {"graphic", "effect-holder"}},
        {"ObjectStar", "star", {"graphic", "effect"}},
        {"ObjectKey", "Untagged", {"graphic", "effect"}},
        {"ObjectKeySpecial", "Untagged", {"graphic", "effect"}},
        {"ObjectAds", "Untagged", {"graphic", "text"}},
        {"ObjectAdsFree", "Untagged", {"graphic", "text"}},
        {"ObjectAdsSkin", "Untagged", {"graphic"}},
        {"ObjectBall", "star", {"graphic", "body", "top"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        GameObject& root = Build(c.className, {0, 0}).gameObject();
        EXPECT_EQ(root.tag(), c.tag);
        EXPECT_EQ(root.layer(), Layers::Trigger);
        const Collider2D* trigger = root.GetComponent<Collider2D>();
        // Asserted, because the next check reads through the pointer; a class without a collider
        // ends the whole test here.
        ASSERT_TRUE(trigger);
        EXPECT_TRUE(trigger->isTrigger());
        for (const char* child : c.children)
            EXPECT_TRUE(root.transform().Find(child)) << child;
    }
    // The level label has no area.
    GameObject& label = Build("ObjectLevel", {0, 0}).gameObject();
    EXPECT_FALSE(label.GetComponent<Collider2D>());
}

// A map of one object of the class with the given properties.
LevelBuild BuildMap(Scene& scene, GameObject& parent, const std::string& className,
                    json properties) {
    // The rectangle of 96 by 64 pixels is 3 by 2 units at 32 pixels a tile. The inner braces make
    // lists of one layer and one object.
    const json map = {{"type", "map"},
                      {"width", 8},
                      {"height", 8},
                      {"tilewidth", 32},
                      {"tileheight", 32},
                      {"layers",
                       {{{"type", "objectgroup"},
                         {"name", "objects"},
                         {"objects",
                          {{{"id", 1},
                            {"type", className},
                            {"x", 64},
                            {"y", 64},
                            {"width", 96},
                            {"height", 64},
                            {"properties", properties}}}}}}}};
    std::vector<std::string> problems;
    const auto parsed = TiledMap::Parse(map.dump(), "t.tmj", problems);
    EXPECT_TRUE(parsed.has_value()) << ::testing::PrintToString(problems);
    // The result lists the built objects by their map id, so the single object is found under 1.
    return parsed ? LevelBuilder().Build(*parsed, scene, &parent) : LevelBuild{};
}

template <typename T>
T& MainOf(const LevelBuild& build) {
    EXPECT_TRUE(build.ok()) << ::testing::PrintToString(build.problems);
    // The reference points into the scene and not into the build result, so it stays good after a
    // temporary LevelBuild passed in here is gone.
    return *build.objects.at(1)->GetComponent<T>();
}

TEST_F(ObjectPrefabsTest, MapPropertiesSetTheEditorFieldsAndDefaultsStayOtherwise) {
    auto& zoom =
        MainOf<ObjectZoomCamera>(BuildMap(scene(), level, "ObjectZoomCamera", json::array()));
    EXPECT_FLOAT_EQ(zoom.m_ratio, 1.5f);
    EXPECT_FLOAT_EQ(zoom.m_time, 2);
    // A second object is built instead of changing the first, so the set values cannot be confused
    // with the defaults.
    auto& zoomed = MainOf<ObjectZoomCamera>(
        BuildMap(scene(), level, "ObjectZoomCamera",
                 {Property("m_ratio", "float", 2.5), Property("m_time", "float", 0.5)}));
    EXPECT_FLOAT_EQ(zoomed.m_ratio, 2.5f);
    EXPECT_FLOAT_EQ(zoomed.m_time, 0.5f);

    auto& key = MainOf<ObjectKey>(
        BuildMap(scene(), level, "ObjectKey", {Property("m_key", "string", "gold")}));
    EXPECT_EQ(key.m_key, "gold");

    auto& ads = MainOf<ObjectAds>(BuildMap(scene(), level, "ObjectAds", json::array()));
    EXPECT_EQ(ads.m_spriteType, ObjectAds::Type::Heart);
    EXPECT_EQ(ads.m_quantity, 1);
    // The map gives the type as a plain number, and 1 selects Coin. The order of that enum is
    // therefore part of the map format.
    auto& coins = MainOf<ObjectAds>(
        BuildMap(scene(), level, "ObjectAds",
                 {Property("m_spriteType", "int", 1), Property("m_quantity", "int", 4)}));
    EXPECT_EQ(coins.m_spriteType, ObjectAds::Type::Coin);
    EXPECT_EQ(coins.m_quantity, 4);

    auto& skin = MainOf<ObjectAdsSkin>(BuildMap(scene(), level, "ObjectAdsSkin", json::array()));
    EXPECT_EQ(skin.m_skin, SkinType::Skin_1);

    auto& hint = MainOf<ObjectHint>(
        BuildMap(scene(), level, "ObjectHint", {Property("m_time", "float", 3)}));
    EXPECT_FLOAT_EQ(hint.m_time, 3);
}

TEST_F(ObjectPrefabsTest, ZonesTakeTheMapRectangle) {
    const LevelBuild build = BuildMap(scene(), level, "ObjectZoomCamera", json::array());
    ASSERT_TRUE(build.ok());
    // The bounds are read only after a step of the test world has run with the new object in it.
    Step();
    const Bounds2D bounds = build.objects.at(1)->GetComponent<Collider2D>()->bounds();
    // 96 / 32 = 3 and 64 / 32 = 2. The tolerance leaves room for a small margin around the shape.
    EXPECT_NEAR(bounds.size().x, 3, 0.05f);
    EXPECT_NEAR(bounds.size().y, 2, 0.05f);
}

TEST_F(ObjectPrefabsTest, SkeletonDataOfTheObjectsIsInTheContent) {
    struct Case {
        const char* skeleton;
        std::vector<const char*> animations;
        std::size_t skins;
    };
    // The last number is the exact count of skins, so adding or removing one in the content means
    // changing it here too.
    const Case cases[] = {
        {"home", {"idle", "open", "open2"}, 0},
        {"save-point", {"off", "on"}, 0},
        {"hint", {"hint"}, 0},
        {"effect-collect", {"animation"}, 0},
        {"trapped-ball", {"help", "hit"}, 0},
        {"pickup-free", {"idle"}, 3},
        {"pickup-skin", {"idle"}, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skeleton);
        const std::string path =
            std::string(BOPLI_SOURCE_DIR "/content/anim/") + c.skeleton + ".json";
        const SkeletonDataResult loaded = SkeletonData::Load(path);
        // Asserted, since the checks below read loaded.data; on failure the loader's own error
        // text is shown.
        ASSERT_TRUE(loaded) << loaded.error;
        for (const char* animation : c.animations)
            EXPECT_TRUE(loaded.data->FindAnimation(animation)) << animation;
        EXPECT_EQ(loaded.data->skins().size(), c.skins);
    }
    // The count alone would not show how the skins are named; this proves that the last of the 110
    // is found by its number.
    EXPECT_TRUE(SkeletonData::Load(BOPLI_SOURCE_DIR "/content/anim/pickup-skin.json")
                    .data->FindSkin("110"));
    // Goes through ObjectSkeletons, which takes the bare name, and pins the length of the
    // animation in seconds.
    EXPECT_FLOAT_EQ(ObjectSkeletons::Get("trapped-ball")->FindAnimation("hit")->duration, 3.533f);
}

TEST_F(ObjectPrefabsTest, MissingSkeletonDataIsReportedOnceAndLeftEmpty) {
    std::vector<std::string> warnings;
    Log::SetSink([&warnings](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    // The name must not have been asked for before in the same process, or its warning could
    // already have been given.
    const auto first = ObjectSkeletons::Get("no-such-skeleton");
    const auto second = ObjectSkeletons::Get("no-such-skeleton");
    // Taken out before the checks, because a failed assertion returns at once and would leave a
    // sink that refers to a local list.
    Log::SetSink({});
    // Both calls give the same data, so the failure is remembered and not tried again. The data is
    // present but has no animations, which lets callers use it without a null check.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->animations().empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("anim/no-such-skeleton.json"), std::string::npos);
}

}  // namespace
}  // namespace bopli
