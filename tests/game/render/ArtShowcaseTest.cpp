// Renders one scene with every piece of the game's art, built from the level prefabs with
// their art attached, to build/art-showcase.png, to look at.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/TiledMap.h"
#include "engine/render/PngFile.h"
#include "game/core/GameConstant.h"
#include "game/level/LevelBuilder.h"
#include "game/objects/ObjectAds.h"
#include "game/objects/ObjectAdsFree.h"
#include "game/objects/ObjectAdsSkin.h"
#include "game/objects/ObjectHome.h"
#include "game/render/BackgroundPainter.h"
#include "game/render/BallPainter.h"
#include "game/render/CollectEffectPainter.h"
#include "game/render/DeadEffectPainter.h"
#include "game/render/DustEffectPainter.h"
#include "tests/game/render/ArtTestSupport.h"

namespace bopli {
namespace {

// Plays an animation on the object's skeleton (or its "graphic" child's) and advances it.
void Pose(GameObject& root, const std::string& animation, float seconds) {
    auto* skeleton = root.GetComponentInChildren<SkeletonAnimation>(true);
    ASSERT_TRUE(skeleton) << root.name();
    skeleton->state().SetAnimation(0, animation, true);
    skeleton->state().Update(seconds);
}

TEST(ArtShowcaseTest, RendersTheShowcaseScene) {
    test::ArtWorld world(1600, 900, {0, 0}, 5);

    world.Build("Background", {0, 0});
    world.Build("Terrain", {0, -3}, TiledShape::Polygon,
                {{-9.5f, -2.5f},
                 {9.5f, -2.5f},
                 {9.5f, 0},
                 {4.2f, 0},
                 {3.6f, 0.5f},
                 {1.6f, 0.5f},
                 {1.1f, 0},
                 {-4.4f, 0},
                 {-4.9f, 0.7f},
                 {-6.8f, 0.7f},
                 {-7.2f, 0},
                 {-9.5f, 0}});

    GameObject& ball = world.Build("Ball", {-7.9f, -2.5f});
    GameObject& closed = world.Build("ObjectHome", {-5.85f, -1.3f});
    GameObject& open = world.Build("ObjectHome", {6.9f, -2});
    world.Build("ObjectSavePoint", {-3.4f, -2});
    GameObject& saved = world.Build("ObjectSavePoint", {-2.3f, -2});
    GameObject& trapped = world.Build("ObjectBall", {2.6f, -1.9f});
    world.Build("ObjectStar", {-0.8f, -1.6f});

    // Collectibles and pickups floating in a row.
    float x = -7.8f;
    auto next = [&x] { return Vector2{x += 1.35f, 1.6f}; };
    world.Build("ObjectStar", next());
    for (int i = 0; i < 3; ++i)
        world.Build("ObjectCoin", next() + Vector2{0.13f * i, 0});
    world.Build("ObjectKey", next());
    world.Build("ObjectKeySpecial", next());
    for (auto type : {ObjectAds::Type::Heart, ObjectAds::Type::Coin, ObjectAds::Type::Magnet}) {
        GameObject& ads = world.Build("ObjectAds", next());
        ads.GetComponent<ObjectAds>()->m_spriteType = type;
    }
    world.Build("ObjectAdsFree", next()).GetComponent<ObjectAdsFree>()->m_spriteType =
        ObjectAdsFree::Type::Coin;
    world.Build("ObjectAdsSkin", next()).GetComponent<ObjectAdsSkin>()->m_skin = SkinType::Skin_24;

    // Objects set themselves up in their first frame; then they are posed.
    world.stage.engine.RunFrames(1);
    Pose(ball, GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME, 0.2f);
    world.Find(ball, "Magnet")->SetActive(true);
    Pose(closed, "idle", 0.2f);
    if (auto* shut = closed.GetComponent<ObjectHome>()) {  // bumped into while shut
        shut->m_remaining = 3;
        shut->OnBump();
    }
    Pose(open, "open2", 0.3f);
    world.Find(saved, "off")->SetActive(false);
    world.Find(saved, "on")->SetActive(true);
    Pose(trapped, "help", 0.4f);

    // The ball's faces, in several skins.
    const char* animations[] = {
        GameConstant::PLAYER_ANIMATION_IDLE_IN_HOME, GameConstant::PLAYER_ANIMATION_HURT,
        GameConstant::PLAYER_ANIMATION_LAUGH,        GameConstant::PLAYER_ANIMATION_SAD,
        GameConstant::PLAYER_ANIMATION_GET_ADS1,     GameConstant::PLAYER_ANIMATION_GET_ADS2,
        GameConstant::PLAYER_ANIMATION_LIKE,         GameConstant::PLAYER_ANIMATION_RIGHT_HAND,
        GameConstant::PLAYER_ANIMATION_LEFT_HAND};
    for (int i = 0; i < 9; ++i) {
        GameObject& pose = world.stage.Create("ball", {-7.2f + 1.8f * i, 3.95f});
        pose.transform().SetRotation(40.0f * i);
        test::Animate(pose, BallAssets::Shared().ball, animations[i], 0.15f,
                      std::to_string(i * 12 + 3));
        pose.AddComponent<BallPainter>();
    }

    // Effects caught halfway.
    world.Effect<CollectEffectPainter>({-0.8f, -0.6f}, 0.2f);
    world.Effect<DeadEffectPainter>({5.2f, -1.6f}, 0.35f);
    world.Effect<DustEffectPainter>({-7.9f, -2.65f}, 0.35f);

    const Image frame = world.stage.Frame();
    EXPECT_TRUE(SavePng(frame, BOPLI_BINARY_DIR "/art-showcase.png"));

    // The same art close up stays crisp: vector shapes drawn at the output's resolution.
    world.stage.camera->transform().SetPosition({-5.0f, -1.3f, -10});
    world.stage.camera->SetOrthographicSize(2.2f);
    EXPECT_TRUE(SavePng(world.stage.Frame(), BOPLI_BINARY_DIR "/art-closeup.png"));
}

// A starter level as the level scene shows it: built by the level builder, seen by a camera
// at the design size over the ball, with the background on the camera.
TEST(ArtShowcaseTest, RendersAStarterLevel) {
    test::ArtWorld world(1280, 720, {0, 0}, BackgroundPainter::kDesignHalfHeight);
    std::vector<std::string> problems;
    const auto map =
        TiledMap::Load(BOPLI_SOURCE_DIR "/content/levels/stars-and-coins.tmj", problems);
    ASSERT_TRUE(map);
    const LevelBuild build = LevelBuilder().Build(*map, world.scene(), nullptr);
    ASSERT_TRUE(build.ok()) << build.problems.front();
    GameObject& background =
        world.scene().CreateObject("Background", &world.stage.camera->gameObject());
    background.transform().SetLocalScale({1.3f, 1.3f, 1});
    background.AddComponent<BackgroundPainter>();

    world.stage.engine.RunFrames(1);
    GameObject* ball = world.scene().FindGameObjectsWithTag(GameConstant::TAG_PLAYER).front();
    const Vector3 at = ball->transform().position();
    world.stage.camera->transform().SetPosition({at.x + 4, at.y + 1.5f, -10});
    EXPECT_TRUE(SavePng(world.stage.Frame(), BOPLI_BINARY_DIR "/art-level.png"));
}

}  // namespace
}  // namespace bopli
