// Renders one scene with every piece of the game's art to build/art-showcase.png, to look at.
#include <gtest/gtest.h>

#include "engine/render/PngFile.h"
#include "game/core/GameConstant.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/render/BackgroundPainter.h"
#include "game/render/BallPainter.h"
#include "game/render/TerrainPainter.h"
#include "tests/game/render/ArtTestSupport.h"

namespace bopli {
namespace {

TEST(ArtShowcaseTest, RendersTheShowcaseScene) {
    test::ArtStage stage(1280, 720, {0, 0}, 4.21875f, Color::Hex(0x8FD3FF));
    const char* animations[] = {GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME,
                                GameConstant::PLAYER_ANIMATION_HURT,
                                GameConstant::PLAYER_ANIMATION_LAUGH,
                                GameConstant::PLAYER_ANIMATION_IDLE_IN_HOME,
                                GameConstant::PLAYER_ANIMATION_SAD,
                                GameConstant::PLAYER_ANIMATION_GET_ADS1,
                                GameConstant::PLAYER_ANIMATION_GET_ADS2,
                                GameConstant::PLAYER_ANIMATION_LIKE,
                                GameConstant::PLAYER_ANIMATION_RIGHT_HAND,
                                GameConstant::PLAYER_ANIMATION_LEFT_HAND};
    std::vector<std::string> names(std::begin(animations), std::end(animations));
    std::vector<std::string> skins;
    for (int i = 1; i <= 110; ++i)
        skins.push_back(std::to_string(i));
    auto data = test::MakeSkeleton(names, skins, 2);
    for (int i = 0; i < 10; ++i) {
        GameObject& ball = stage.Create("ball", {-6.5f + 1.45f * i, 2.5f});
        test::Animate(ball, data, names[i], 0.1f, std::to_string(i * 7 + 1));
        ball.AddComponent<BallPainter>();
    }
    for (int i = 0; i < 10; ++i) {
        GameObject& ball = stage.Create("ball", {-6.5f + 1.45f * i, 0.5f});
        ball.transform().SetRotation(i * 36.0f);
        test::Animate(ball, data, names[0], 0.1f, std::to_string(i + 1));
        ball.AddComponent<BallPainter>();
    }
    stage.Create("background").AddComponent<BackgroundPainter>();
    GameObject& ground = stage.Create("terrain", {0, -3});
    ground.AddComponent<PolygonCollider2D>().SetPoints(
        {{-8, -2}, {8, -2}, {8, 0.5f}, {5, 0.5f}, {3.5f, 1.2f}, {2, 1.2f}, {1, 0}, {-3, 0},
         {-3.4f, 0.8f}, {-5.5f, 0.8f}, {-6, 0}, {-8, 0}});
    ground.AddComponent<TerrainPainter>();
    const Image frame = stage.Frame();
    EXPECT_TRUE(SavePng(frame, BOPLI_BINARY_DIR "/art-showcase.png"));
}

}  // namespace
}  // namespace bopli
