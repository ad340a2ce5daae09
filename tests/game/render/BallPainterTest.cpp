/*
 * Draws balls with BallPainter on small off-screen stages and checks the resulting pixels: skins,
 * poses, blinking, rolling and gaze. AddBall builds a ball with a collider, a skeleton set to a
 * chosen animation, time and skin, and the painter; ArtStage::Frame then runs one engine frame and
 * returns the image. Most checks compare two frames from separate stages that differ in a single
 * input, so a difference in pixels can be put down to that input.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/CircleCollider2D.h"
#include "game/core/GameConstant.h"
#include "game/render/BallPainter.h"
#include "game/ui/BallPortrait.h"
#include "tests/game/render/ArtTestSupport.h"

namespace bopli {
namespace {

using test::Animate;
using test::PixelBox;

// The pose test compares these with one another, and BallSkeleton offers them all, so a name added
// here is covered by both.
const char* const kAnimations[] = {
    GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME, GameConstant::PLAYER_ANIMATION_HURT,
    GameConstant::PLAYER_ANIMATION_LAUGH,        GameConstant::PLAYER_ANIMATION_IDLE_IN_HOME,
    GameConstant::PLAYER_ANIMATION_SAD,          GameConstant::PLAYER_ANIMATION_GET_ADS1,
    GameConstant::PLAYER_ANIMATION_GET_ADS2,     GameConstant::PLAYER_ANIMATION_LIKE,
    GameConstant::PLAYER_ANIMATION_RIGHT_HAND,   GameConstant::PLAYER_ANIMATION_LEFT_HAND};

// Skins are named by their number, starting at "1", because AddBall selects one with
// std::to_string(skin). The animations last 2 seconds and loop.
std::shared_ptr<const SkeletonData> BallSkeleton() {
    std::vector<std::string> skins;
    for (int skin = 1; skin <= BallPortrait::kSkinCount; ++skin)
        skins.push_back(std::to_string(skin));
    return test::MakeSkeleton({std::begin(kAnimations), std::end(kAnimations)}, skins, 2);
}

// A ball of radius 0.5 playing an animation, `time` seconds in.
GameObject& AddBall(test::ArtStage& stage, Vector2 at, const std::string& animation, float time,
                    int skin, float roll = 0) {
    GameObject& ball = stage.Create("ball", at);
    ball.transform().SetRotation(roll);
    // The painter reads its radius from this collider as long as its own m_radius is not set.
    ball.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    Animate(ball, BallSkeleton(), animation, time, std::to_string(skin));
    ball.AddComponent<BallPainter>();
    return ball;
}

// The pixels of the ball's square at `at` (radius 0.5 plus its shadow).
PixelBox BallBox(const test::ArtStage& stage, Vector2 at) {
    return stage.Box({at.x - 0.6f, at.y - 0.6f, 1.2f, 1.2f});
}

TEST(BallPainterTest, EveryInGameSkinLooksDifferentEvenSmall) {
    // 110 balls about 20 pixels across, in a grid of 11 by 10 cells of 1.2 units.
    test::ArtStage stage(264, 240, {0, 0}, 6);
    std::vector<Vector2> cells;
    for (int skin = 1; skin <= BallPortrait::kSkinCount; ++skin) {
        const int i = skin - 1;
        // Fills the grid row by row from the top left: skin 12 has i = 11, so column 0 and row 1,
        // centred at (-5.4, 4.2).
        const Vector2 at{-6 + 0.6f + 1.2f * (i % 11), 6 - 0.6f - 1.2f * (i / 11)};
        AddBall(stage, at, GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME, 0.5f, skin);
        cells.push_back(at);
    }
    const Image frame = stage.Frame();
    std::set<std::vector<uint8_t>> looks;
    for (Vector2 at : cells) {
        std::vector<uint8_t> bytes;
        for (Color32 c : test::PixelsOf(frame, BallBox(stage, at)))
            bytes.insert(bytes.end(), {c.r, c.g, c.b});
        // Equal looks collapse into one entry of the set, so two skins that draw the same leave it
        // smaller than the number of skins.
        looks.insert(bytes);
    }
    EXPECT_EQ(looks.size(), static_cast<std::size_t>(BallPortrait::kSkinCount));
}

TEST(BallPainterTest, TheBodyWearsItsSkinsPalette) {
    test::ArtStage stage(100, 100, {0, 0}, 1);
    AddBall(stage, {}, GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME, 0.5f, 1);
    // Below the face and left of centre: the plain body of skin 1, a tomato red.
    const Color32 body = stage.At(stage.Frame(), {-0.2f, -0.3f});
    EXPECT_GT(body.r, body.g + 60);
    EXPECT_GT(body.r, body.b + 60);
}

TEST(BallPainterTest, EveryAnimationHasItsOwnPose) {
    std::vector<Image> poses;
    for (const char* animation : kAnimations) {
        test::ArtStage one(120, 120, {0, 0}, 1);
        AddBall(one, {}, animation, 0.3f, 5);
        poses.push_back(one.Frame());
    }
    // Compares each pair once, 45 pairs for ten animations. A pixel counts only if a channel
    // differs by more than 8, so faint shading differences do not pass for a new pose.
    for (std::size_t a = 0; a < poses.size(); ++a) {
        for (std::size_t b = a + 1; b < poses.size(); ++b)
            EXPECT_GT(test::CountDifferent(poses[a], poses[b], 8), 40)
                << kAnimations[a] << " and " << kAnimations[b];
    }
}

TEST(BallPainterTest, HurtSquintsAndLaughShowsAHappyFace) {
    auto face = [](const char* animation) {
        test::ArtStage stage(120, 120, {0, 0}, 1);
        AddBall(stage, {}, animation, 0.25f, 5);
        const Image frame = stage.Frame();
        // The eyes and the mouth.
        return test::PixelsOf(frame, stage.Box({-0.3f, -0.25f, 0.6f, 0.4f}));
    };
    const auto hurt = face(GameConstant::PLAYER_ANIMATION_HURT);
    const auto laugh = face(GameConstant::PLAYER_ANIMATION_LAUGH);
    // The loop below indexes both faces by the size of the first, so they must be equally long.
    ASSERT_EQ(hurt.size(), laugh.size());
    int different = 0;
    for (std::size_t i = 0; i < hurt.size(); ++i)
        different += !(hurt[i] == laugh[i]);
    EXPECT_GT(different, static_cast<int>(hurt.size()) / 4);
}

TEST(BallPainterTest, BlinksOnlyNowAndThenWhileIdle) {
    auto frame = [](float time) {
        test::ArtStage stage(120, 120, {0, 0}, 1);
        AddBall(stage, {}, GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME, time, 5);
        return stage.Frame();
    };
    // The open-eyed frames must match exactly, so nothing else in the idle pose may change between
    // 1 and 2 seconds. At 3.15 seconds the blink has to alter more than 40 pixels.
    const Image open = frame(1.0f), alsoOpen = frame(2.0f), blink = frame(3.15f);
    EXPECT_EQ(test::CountDifferent(open, alsoOpen), 0);
    EXPECT_GT(test::CountDifferent(open, blink, 8), 40);
}

TEST(BallPainterTest, ThePatternRollsWhileTheFaceStaysUpright) {
    auto frame = [](int skin, float roll) {
        test::ArtStage stage(120, 120, {0, 0}, 1);
        AddBall(stage, {}, GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME, 0.5f, skin, roll);
        return stage.Frame();
    };
    // Skin 1 is plain: nothing but the pattern could turn, so turned it looks the same.
    EXPECT_LE(test::CountDifferent(frame(1, 0), frame(1, 90), 3), 4);
    // 217 degrees is no multiple of a right angle, so the body's edge and shading are also tested
    // at a slanted turn. The small tolerance leaves room for rounding.
    EXPECT_LE(test::CountDifferent(frame(1, 0), frame(1, 217), 3), 4);
    // Skin 2 has stripes: they turn with the ball.
    EXPECT_GT(test::CountDifferent(frame(2, 0), frame(2, 90), 8), 200);
}

// The centre of the darkest pixels (pupils, mouth line) relative to the ball.
Vector2 InkCentre(const test::ArtStage& stage, const Image& frame, Vector2 ball) {
    // The default background 0x203040 has channels summing to 144, which is below the ink limit of
    // 200. The box therefore has to stay on the ball: its upper corners, 0.4 across and 0.3 up,
    // lie 0.5 from the centre, right at the rim.
    const PixelBox box = stage.Box({ball.x - 0.4f, ball.y - 0.1f, 0.8f, 0.4f});
    Vector2 sum;
    int count = 0;
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            const Color32 c = test::PixelAt(frame, x, y);
            if (c.r + c.g + c.b < 200) {
                sum += Vector2{static_cast<float>(x), static_cast<float>(y)};
                ++count;
            }
        }
    }
    const test::IntPoint centre = stage.Pixel(ball);
    // The result is in pixels, with x growing to the right and y downwards. Without dark pixels it
    // is zero, which also avoids dividing by zero.
    return count ? sum / static_cast<float>(count) - Vector2(centre.x, centre.y) : Vector2{};
}

TEST(BallPainterTest, TheEyesLookWhereTheBallRolls) {
    auto lookWhileMoving = [](float step) {
        test::ArtStage stage(320, 240, {0, 0}, 1.5f);
        GameObject& ball = AddBall(stage, {}, GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME, 0.5f, 1);
        Image frame;
        Vector2 at;
        // The position changes before each frame while the rotation stays at 0, so the gaze can
        // come only from the movement. With a step of 0.1 the ball goes from -1.5 to 1.4, which
        // keeps it inside the view of 2 units to either side.
        for (int i = 0; i < 30; ++i) {  // half a second at 6 units per second
            at = {step * (i - 15), 0};
            ball.transform().SetPosition({at.x, at.y, 0});
            frame = stage.Frame();
        }
        return InkCentre(stage, frame, at);
    };
    EXPECT_GT(lookWhileMoving(0.1f).x, 2.0f);
    EXPECT_LT(lookWhileMoving(-0.1f).x, -2.0f);
}

TEST(BallPainterTest, DrawsNothingWhileItsSkeletonIsDisabled) {
    // The player hides its ball this way while the death puff plays.
    test::ArtStage stage(80, 80, {0, 0}, 1);
    GameObject& ball = AddBall(stage, {}, GameConstant::PLAYER_ANIMATION_HURT, 0.1f, 3);
    // Only the skeleton is disabled; the painter stays enabled and has to notice this itself.
    ball.GetComponent<SkeletonAnimation>()->SetEnabled(false);
    EXPECT_EQ(test::CountOther(stage.Frame(), {0, 0, 79, 79}, stage.background()), 0);
}

TEST(BallPainterTest, RadiusAndSkinComeFromTheObjectUnlessSet) {
    test::ArtStage stage(80, 80, {0, 0}, 1);
    GameObject& ball = AddBall(stage, {}, GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME, 0, 17);
    auto& painter = *ball.GetComponent<BallPainter>();
    EXPECT_FLOAT_EQ(painter.radius(), 0.5f);
    EXPECT_EQ(painter.skin(), 17);
    // Values set on the painter win over the collider's radius and the skeleton's skin, without a
    // frame being run in between.
    painter.m_radius = 0.3f;
    painter.m_skin = 4;
    EXPECT_FLOAT_EQ(painter.radius(), 0.3f);
    EXPECT_EQ(painter.skin(), 4);

    // With neither collider nor skeleton the painter falls back to radius 0.5 and skin 1.
    GameObject& bare = stage.Create("bare");
    auto& fallback = bare.AddComponent<BallPainter>();
    EXPECT_FLOAT_EQ(fallback.radius(), 0.5f);
    EXPECT_EQ(fallback.skin(), 1);
}

}  // namespace
}  // namespace bopli
