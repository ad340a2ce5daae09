/*
 * Checks the ball from its settings to the finished object. Tuning text is parsed into a result
 * that holds either values or an error message, and the content file is held against the compiled
 * defaults. The prefab tests then use the world of the shared ball fixture to inspect the ball,
 * its skeleton, its magnet and its two effects. The last test builds a ball from a map, where
 * properties of the map object override single tuning values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/TiledMap.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/gameplay/EffectDead.h"
#include "game/gameplay/EffectJump.h"
#include "game/level/LevelBuilder.h"
#include "support/BallTestWorld.h"

namespace bopli {
namespace {

// The path starts at the source directory fixed at build time, so the tests do not depend on the
// working directory. Binary mode keeps the bytes as they are stored.
std::string ReadContent(const std::string& name) {
    std::ifstream in(BOPLI_SOURCE_DIR "/content/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One text that must be refused, with the complete message expected for it.
struct TuningError {
    const char* json;
    const char* error;
};

class BallTuningErrorTest : public ::testing::TestWithParam<TuningError> {};

// The assertion ends the test if parsing succeeds, because there would be no error to read. The
// message is compared whole, so its wording is part of what is tested.
TEST_P(BallTuningErrorTest, IsReported) {
    const auto tuning = BallTuning::Parse(GetParam().json);
    ASSERT_FALSE(tuning.ok());
    EXPECT_EQ(tuning.error(), GetParam().error);
}

// The cases go from the outside in: text that is not JSON, JSON that is not an object, an unknown
// key, a value of the wrong kind and a value out of range. Keys are case-sensitive, so
// 'gravityscale' is unknown although 'gravityScale' exists. 1e300 fits a double but not a float,
// whose largest value is about 3.4e38. Zero is refused for the mass, not just negative numbers.
INSTANTIATE_TEST_SUITE_P(
    Errors, BallTuningErrorTest,
    ::testing::Values(
        TuningError{"{mass", "ball tuning: not valid JSON"},
        TuningError{"[1, 2]", "ball tuning: must be an object"},
        TuningError{R"({"gravityscale": 3})", "ball tuning: unknown key 'gravityscale'"},
        TuningError{R"({"m_torque": "100"})",
                    "ball tuning: 'm_torque' must be a number within float range"},
        TuningError{R"({"mass": 1e300})",
                    "ball tuning: 'mass' must be a number within float range"},
        TuningError{R"({"mass": 0})", "ball tuning: 'mass' must be positive"},
        TuningError{R"({"radius": -0.5})", "ball tuning: 'radius' must be positive"}));

TEST(BallTuningTest, KeysLeftOutKeepTheirDefaults) {
    const BallTuning defaults;
    // Text that is empty or only white space counts as no settings at all, not as broken JSON.
    for (const char* empty : {"", " \n"}) {
        const auto tuning = BallTuning::Parse(empty);
        ASSERT_TRUE(tuning.ok());
        EXPECT_EQ(tuning.value().mass, defaults.mass);
    }
    // Two keys are given; the fields checked after them must come from the defaults, so a partial
    // file is valid.
    const auto tuning = BallTuning::Parse(R"({"mass": 10, "m_jumpForce": 5000})");
    ASSERT_TRUE(tuning.ok()) << tuning.error();
    EXPECT_EQ(tuning.value().mass, 10);
    EXPECT_EQ(tuning.value().m_jumpForce, 5000);
    EXPECT_EQ(tuning.value().gravityScale, defaults.gravityScale);
    EXPECT_EQ(tuning.value().m_maxVelocity, defaults.m_maxVelocity);
}

// The compiled-in tuning stands in for the content file, so the two must agree.
TEST(BallTuningTest, TheContentFileMatchesTheCompiledDefaults) {
    const auto content = BallTuning::Parse(ReadContent("ball.json"));
    ASSERT_TRUE(content.ok()) << content.error();
    const BallTuning& c = content.value();
    const BallTuning d;
    // The fields are listed by hand, so a field added to BallTuning must be added here too or a
    // difference in it goes unnoticed. A failure gives the index in this list: 0 is the mass, 10
    // is m_maxForceVelocityY.
    const std::vector<std::pair<float, float>> pairs = {
        {c.mass, d.mass},
        {c.gravityScale, d.gravityScale},
        {c.radius, d.radius},
        {c.friction, d.friction},
        {c.bounciness, d.bounciness},
        {c.linearDrag, d.linearDrag},
        {c.angularDrag, d.angularDrag},
        {c.m_torque, d.m_torque},
        {c.m_maxVelocity, d.m_maxVelocity},
        {c.m_jumpForce, d.m_jumpForce},
        {c.m_maxForceVelocityY, d.m_maxForceVelocityY}};
    // Equality is exact, with no tolerance: the text in the file must parse to the very float that
    // is compiled in.
    for (std::size_t i = 0; i < pairs.size(); ++i)
        EXPECT_EQ(pairs[i].first, pairs[i].second) << "value " << i;
}

// Only part of the message is searched for, so the test does not depend on what else the message
// says, such as where the sources lie.
TEST(BallAssetsTest, AMissingContentDirectoryIsReported) {
    const auto assets = BallAssets::Load(BOPLI_SOURCE_DIR "/no-such-content");
    ASSERT_FALSE(assets.ok());
    EXPECT_NE(assets.error().find("ball.json: cannot be read"), std::string::npos);
}

class BallPrefabTest : public test::BallTest {};

TEST_F(BallPrefabTest, TheBallIsAPlayerBodyWithTheGameSkeletonAndAHiddenMagnet) {
    EXPECT_EQ(ball->tag(), GameConstant::TAG_PLAYER);
    EXPECT_EQ(ball->layer(), Layers::Player);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation2D::Interpolate);
    // The expected numbers come from the loaded tuning, not from literals, so retuning the ball
    // does not break this test.
    const BallTuning& tuning = BallAssets::Shared().tuning;
    EXPECT_EQ(body->mass(), tuning.mass);
    EXPECT_EQ(body->gravityScale(), tuning.gravityScale);
    EXPECT_EQ(ball->GetComponent<CircleCollider2D>()->radius(), tuning.radius);
    EXPECT_EQ(controller->m_groundLayer, LayerMask::Of(Layers::Ground));
    EXPECT_EQ(controller->m_physicLayer, LayerMask::Of(Layers::Physic));

    // Animations are looked up by name, so a renamed or dropped one in the skeleton shows up here
    // with its name.
    const SkeletonData& data = ball->GetComponent<SkeletonAnimation>()->skeleton().data();
    for (const char* name :
         {GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME, GameConstant::PLAYER_ANIMATION_HURT,
          GameConstant::PLAYER_ANIMATION_LAUGH, GameConstant::PLAYER_ANIMATION_IDLE_IN_HOME,
          GameConstant::PLAYER_ANIMATION_SAD, GameConstant::PLAYER_ANIMATION_GET_ADS1,
          GameConstant::PLAYER_ANIMATION_GET_ADS2, GameConstant::PLAYER_ANIMATION_LIKE,
          GameConstant::PLAYER_ANIMATION_RIGHT_HAND, GameConstant::PLAYER_ANIMATION_LEFT_HAND})
        EXPECT_NE(data.FindAnimation(name), nullptr) << name;
    // The hurt animation has to come to an end, unlike one that loops.
    EXPECT_FALSE(data.FindAnimation(GameConstant::PLAYER_ANIMATION_HURT)->loop);
    // Skins are named by number as text. The count and the two ends, "1" and "110", are checked,
    // not each name between them.
    ASSERT_EQ(data.skins().size(), 110u);
    EXPECT_NE(data.FindSkin("1"), nullptr);
    EXPECT_NE(data.FindSkin("110"), nullptr);

    // The magnet is a child of the ball and so moves with it. It starts inactive, and its collider
    // is a trigger, which detects overlaps without pushing anything.
    GameObject& magnet = *player->m_magnet;
    EXPECT_EQ(magnet.transform().parent(), &ball->transform());
    EXPECT_FALSE(magnet.activeSelf());
    auto* area = magnet.GetComponent<CircleCollider2D>();
    // This must end the test on failure, since the pointer is dereferenced next.
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isTrigger());
    EXPECT_EQ(area->radius(), 3);
}

// Each effect is made from its prefab, must play a single run of its animation and must then
// remove its own object.
TEST_F(BallPrefabTest, TheEffectsPlayOnceAndGo) {
    struct Case {
        const Prefab& prefab;
        float duration;
    };
    for (const Case c : {Case{player->m_effectDead, 0.8f}, Case{player->m_effectJum, 0.3f}}) {
        GameObject& effect = scene().Instantiate(c.prefab);
        const SkeletonAnimation& animation = *effect.GetComponent<SkeletonAnimation>();
        ASSERT_NE(animation.state().GetCurrent(0), nullptr);
        EXPECT_NEAR(animation.state().GetCurrent(0)->duration(), c.duration, 1e-6f);
        EXPECT_FALSE(animation.state().GetCurrent(0)->loop());
        // The reference tells whether the object still exists. The plain reference above cannot be
        // used for that once the effect has been destroyed.
        const ObjectRef ref(&effect);
        // The two checks lie 0.05 s before and 0.05 s after the end. For the 0.8 s effect that is
        // 0.75 s, still there, and 0.85 s, gone.
        Seconds(c.duration - 0.05f);
        EXPECT_TRUE(ref) << c.duration;
        Seconds(0.1f);
        EXPECT_FALSE(ref) << c.duration;
    }
    // Both effects could pass the loop with the same prefab, so the component that belongs to each
    // is checked as well.
    EXPECT_NE(scene().Instantiate(player->m_effectDead).GetComponent<EffectDead>(), nullptr);
    EXPECT_NE(scene().Instantiate(player->m_effectJum).GetComponent<EffectJump>(), nullptr);
}

// A level's "Ball" is the real ball, at its pose, with its properties on the controller.
TEST_F(BallPrefabTest, ALevelBallTakesItsPoseAndControllerProperties) {
    // The object lies at 96, 256 in map pixels, which with tiles of 32 is 3 tiles across and 8
    // down. Its name is empty and only its type says "Ball". The limit is given as an int although
    // the other number is a float, and the layer mask is given as a list of layer names.
    constexpr const char* kMap = R"({
 "type": "map", "version": "1.10", "orientation": "orthogonal", "renderorder": "right-down",
 "width": 20, "height": 10, "tilewidth": 32, "tileheight": 32, "infinite": false,
 "nextlayerid": 2, "nextobjectid": 2, "tilesets": [],
 "layers": [{
  "id": 1, "name": "actors", "type": "objectgroup", "visible": true, "opacity": 1,
  "x": 0, "y": 0, "draworder": "topdown",
  "objects": [{
   "id": 1, "name": "", "type": "Ball", "x": 96, "y": 256, "width": 32, "height": 32,
   "rotation": 0, "visible": true,
   "properties": [
    {"name": "m_torque", "type": "float", "value": 150},
    {"name": "m_maxVelocity", "type": "int", "value": 12},
    {"name": "m_groundLayer", "type": "string", "value": "Ground, Platform"}]
  }]
 }]
})";
    std::vector<std::string> problems;
    const auto map = TiledMap::Parse(kMap, "ball.tmj", problems);
    ASSERT_TRUE(map) << ::testing::PrintToString(problems);
    GameObject& level = scene().CreateObject("level");
    const LevelBuild build = LevelBuilder().Build(*map, scene(), &level);
    ASSERT_TRUE(build.ok()) << ::testing::PrintToString(build.problems);
    // The built objects are looked up by their id in the map, which is 1 here.
    GameObject& built = *build.objects.at(1);
    EXPECT_EQ(built.name(), "Ball");
    EXPECT_EQ(built.tag(), GameConstant::TAG_PLAYER);
    // The expected position comes from the map's own conversion, so the test does not repeat the
    // step from pixels to world units.
    EXPECT_EQ(built.transform().position().xy(), map->PoseOf(map->objects().front()).position);
    auto* levelController = built.GetComponent<CharacterController2D>();
    ASSERT_NE(levelController, nullptr);
    EXPECT_EQ(levelController->m_torque, 150);
    EXPECT_EQ(levelController->m_maxVelocity, 12);
    // The map does not mention the jump force, so the value from the tuning must survive.
    EXPECT_EQ(levelController->m_jumpForce, BallAssets::Shared().tuning.m_jumpForce);
    // Both names in the list must end up in the mask; taking only the first would lose the
    // platforms.
    EXPECT_EQ(levelController->m_groundLayer,
              LayerMask::Of(Layers::Ground) | LayerMask::Of(Layers::Platform));
}

}  // namespace
}  // namespace bopli
