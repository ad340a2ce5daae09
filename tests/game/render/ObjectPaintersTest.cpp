// How the level objects' painters follow their animations and the camera.
#include <gtest/gtest.h>

#include "game/render/BackgroundPainter.h"
#include "game/render/CoinPainter.h"
#include "game/render/HomePainter.h"
#include "game/render/StarPainter.h"
#include "game/render/TrappedBallPainter.h"
#include "tests/game/render/ArtTestSupport.h"

namespace bopli {
namespace {

using test::Animate;
using test::MakeSkeleton;

// One frame of a painter on the origin, its object posed by an animation `time` seconds in.
template <typename Painter>
Image PosedFrame(const std::string& animation, float time, float duration = 1) {
    // The last argument is the camera's half height, so 160 pixels span 4.4 units, about 36 pixels
    // to the unit.
    test::ArtStage stage(160, 160, {0.1f, 0.4f}, 2.2f);
    GameObject& object = stage.Create("posed");
    Animate(object, MakeSkeleton({animation}, {}, duration), animation, time);
    object.AddComponent<Painter>();
    return stage.Frame();
}

TEST(HomePainterTest, TheDoorOpensDuringOpenAndStaysOpen) {
    // DoorOpening takes just a name and a time, so the curve is checked without drawing: 0 is shut
    // and 1 is fully open.
    EXPECT_EQ(HomePainter::DoorOpening("idle", 0.7f), 0);
    EXPECT_EQ(HomePainter::DoorOpening(HomePainter::kOpen, 0), 0);
    EXPECT_NEAR(HomePainter::DoorOpening(HomePainter::kOpen, 1), 1, 1e-5f);
    // Strictly above a half at half time, so a door opening at an even pace, at 0.5 here, would
    // fail.
    EXPECT_GT(HomePainter::DoorOpening(HomePainter::kOpen, 0.5f), 0.5f);
    EXPECT_EQ(HomePainter::DoorOpening(HomePainter::kOpened, 0.1f), 1);

    const Image closed = PosedFrame<HomePainter>("idle", 0.5f);
    const Image opening = PosedFrame<HomePainter>(HomePainter::kOpen, 0.5f);
    const Image open = PosedFrame<HomePainter>(HomePainter::kOpened, 0.1f);
    EXPECT_GT(test::CountDifferent(closed, opening, 10), 100);
    EXPECT_GT(test::CountDifferent(opening, open, 10), 20);
}

TEST(HomePainterTest, AShutHomeHangsAPadlockOnItsDoor) {
    auto frame = [](bool shut, const char* animation) {
        test::ArtStage stage(160, 160, {0.1f, 0.4f}, 2.2f);
        GameObject& object = stage.Create("home");
        Animate(object, MakeSkeleton({animation}), animation, 0.5f);
        object.AddComponent<HomePainter>().SetShutSource([shut] { return shut; });
        const Image image = stage.Frame();
        // The door's middle, where the padlock hangs.
        return test::PixelsOf(image, stage.Box({-0.25f, -0.6f, 0.5f, 0.45f}));
    };
    const auto closed = frame(false, "idle");
    const auto shut = frame(true, "idle");
    int gold = 0, differ = 0;
    // Both lists come from the same box on equal stages, so one index names the same pixel in
    // each.
    for (std::size_t i = 0; i < shut.size(); ++i) {
        differ += !(shut[i] == closed[i]);
        gold += shut[i].r > 200 && shut[i].g > 150 && shut[i].b < 110;
    }
    // The patch is about 18 by 16 pixels, near 300, so the lock must change roughly 75 of them and
    // be gold on about 37.
    EXPECT_GT(differ, static_cast<int>(shut.size()) / 4);
    EXPECT_GT(gold, static_cast<int>(shut.size()) / 8);
    // An opening home shows no lock, whatever the source says.
    EXPECT_EQ(frame(true, HomePainter::kOpened), frame(false, HomePainter::kOpened));
}

TEST(HomePainterTest, TheWheelTurnsOnlyOnceTheHomeIsOpen) {
    EXPECT_EQ(HomePainter::WheelTurn("idle", 3), 0);
    EXPECT_EQ(HomePainter::WheelTurn(HomePainter::kOpen, 0.5f), 0);
    EXPECT_NE(HomePainter::WheelTurn(HomePainter::kOpened, 0.2f), 0);
    // Closed, the home is a still picture; open, the wheel (and the smoke) move.
    EXPECT_EQ(test::CountDifferent(PosedFrame<HomePainter>("idle", 0.1f),
                                   PosedFrame<HomePainter>("idle", 0.6f)),
              0);
    // DoorOpening is already 1 at 0.1 s of this animation, so the change has to come from the
    // wheel and the smoke.
    EXPECT_GT(test::CountDifferent(PosedFrame<HomePainter>(HomePainter::kOpened, 0.1f),
                                   PosedFrame<HomePainter>(HomePainter::kOpened, 0.25f), 10),
              100);
}

TEST(TrappedBallPainterTest, TheCageBurstsWhenTheBallIsFreed) {
    const Image help = PosedFrame<TrappedBallPainter>(TrappedBallPainter::kHelp, 0.3f, 1.5f);
    const Image freed = PosedFrame<TrappedBallPainter>(TrappedBallPainter::kHit, 1.5f, 3.533f);
    // Bars across the ball while trapped, none once freed: compare a strip beside the face.
    test::ArtStage probe(160, 160, {0.1f, 0.4f}, 2.2f);
    // The probe draws nothing; it shares PosedFrame's size and camera, so its box lands on the
    // same pixels of both frames. The strip is about 4 pixels wide and 29 high.
    const test::PixelBox bars = probe.Box({-0.65f, -0.45f, 0.1f, 0.8f});
    auto steel = [&](const Image& frame) {
        int count = 0;
        // Steel is light and slightly blue; the upper limit on red keeps white out.
        for (Color32 c : test::PixelsOf(frame, bars))
            count += c.b > 180 && c.g > 170 && c.r > 160 && c.r < 220;
        return count;
    };
    EXPECT_GT(steel(help), 20);
    EXPECT_EQ(steel(freed), 0);
}

// The width in pixels of what a painter drew on the middle row.
int DrawnWidth(const Image& frame, int row, Color32 background) {
    // -1 marks a row with no drawn pixel, which gives 0. Both ends count, so a first of 45 and a
    // last of 74 make 30, and gaps between them are included.
    int first = -1, last = -1;
    for (int x = 0; x < frame.width; ++x) {
        if (!(test::PixelAt(frame, x, row) == background)) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

TEST(CoinPainterTest, SpinsByNarrowingItsFace) {
    // A half height of 1 over 120 rows gives 60 pixels to the unit, and row 60 crosses the coin at
    // its middle.
    auto width = [](float time) {
        test::ArtStage stage(120, 120, {0, 0}, 1);
        GameObject& coin = stage.Create("coin");
        Animate(coin, MakeSkeleton({"spin"}, {}, 10), "spin", time);
        coin.AddComponent<CoinPainter>();
        return DrawnWidth(stage.Frame(), 60, stage.background());
    };
    // A quarter turn in seconds: at 2 turns a second it would be 0.25 / 2 = 0.125. Twice that is
    // half a turn, which shows the back at full width.
    const float quarter = 0.25f / CoinPainter::kTurnsPerSecond;
    const int facing = width(0), edgeOn = width(quarter), back = width(2 * quarter);
    EXPECT_GT(facing, 30);
    EXPECT_LT(edgeOn, facing / 3);
    EXPECT_NEAR(back, facing, 3);
}

TEST(StarPainterTest, PulsesGently) {
    std::vector<int> widths;
    // Four moments over about a second, each on a fresh stage, so the widths differ only through
    // the animation's time.
    for (float time : {0.0f, 0.35f, 0.7f, 1.05f}) {
        test::ArtStage stage(120, 120, {0, 0}, 1);
        GameObject& star = stage.Create("star");
        Animate(star, MakeSkeleton({"idle"}, {}, 10), "idle", time);
        star.AddComponent<StarPainter>();
        widths.push_back(DrawnWidth(stage.Frame(), 62, stage.background()));
    }
    const auto [low, high] = std::minmax_element(widths.begin(), widths.end());
    EXPECT_GT(*high - *low, 2);
    // Integer division: a widest row of 50 pixels allows a swing of at most 11, since 50 / 4 is
    // 12.
    EXPECT_LT(*high - *low, *high / 4);  // gently
}

// The background's view: every pixel painted, sky above, hills below.
void ExpectSkyOverHills(const test::ArtStage& stage, const Image& frame) {
    // The box's corners are inclusive, hence the - 1 to cover exactly the whole frame.
    EXPECT_EQ(
        test::CountOther(frame, {0, 0, frame.width - 1, frame.height - 1}, stage.background()),
        frame.width * frame.height);
    const Color32 sky = test::PixelAt(frame, frame.width / 3, 2);
    EXPECT_GT(sky.b, sky.r + 60);
    const Color32 hills = test::PixelAt(frame, frame.width / 2, frame.height - 2);
    EXPECT_GT(hills.g, hills.r + 30);
    EXPECT_GT(hills.g, hills.b + 30);
}

TEST(BackgroundPainterTest, FillsTheViewWhereverTheCameraIs) {
    // The camera is far from the object, which keeps its default place, so a backdrop drawn only
    // around its own object would leave bare pixels.
    test::ArtStage stage(200, 120, {57, -13}, BackgroundPainter::kDesignHalfHeight);
    stage.Create("background").AddComponent<BackgroundPainter>();
    ExpectSkyOverHills(stage, stage.Frame());
}

TEST(BackgroundPainterTest, ScaledWithTheZoomItLooksTheSame) {
    // The level camera scales the background by size * 1.3 / 4.21875 in both axes.
    auto frame = [](float size) {
        test::ArtStage stage(200, 120, {0, 1}, size);
        GameObject& background = stage.Create("background", {0, -2});
        // At the design size the scale is 1.3, and at twice that size 2.6, so the backdrop grows
        // with the view.
        const float scale = size * 1.3f / BackgroundPainter::kDesignHalfHeight;
        background.transform().SetLocalScale({scale, scale, 1});
        background.AddComponent<BackgroundPainter>();
        const Image image = stage.Frame();
        ExpectSkyOverHills(stage, image);
        return image;
    };
    // Seen from the same place, a zoomed camera shows the same picture.
    const Image design = frame(BackgroundPainter::kDesignHalfHeight);
    const Image zoomed = frame(2 * BackgroundPainter::kDesignHalfHeight);
    EXPECT_LT(test::CountDifferent(design, zoomed, 24), design.width * design.height / 10);
}

}  // namespace
}  // namespace bopli
