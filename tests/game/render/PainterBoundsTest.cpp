// Every painter, drawn alone through the raster backend, paints inside the bounds it reports
// for culling and leaves everything else untouched.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/GameConstant.h"
#include "game/render/BallPainter.h"
#include "game/render/CoinPainter.h"
#include "game/render/CollectEffectPainter.h"
#include "game/render/DeadEffectPainter.h"
#include "game/render/DustEffectPainter.h"
#include "game/render/HintPainter.h"
#include "game/render/HomePainter.h"
#include "game/render/KeyPainter.h"
#include "game/render/MagnetAuraPainter.h"
#include "game/render/PickupPainter.h"
#include "game/render/SavePointPainter.h"
#include "game/render/StarPainter.h"
#include "game/render/TerrainPainter.h"
#include "game/render/TrappedBallPainter.h"
#include "tests/game/render/ArtTestSupport.h"

namespace bopli {
namespace {

using test::Animate;
using test::MakeSkeleton;

// One painter to test. The name becomes the end of the test's name, so it must be unique and made
// of letters, digits or underscores. The function adds the painter, with whatever components it
// needs, to an empty object and returns it.
struct PainterCase {
    const char* name;
    std::function<ShapeRenderer&(GameObject&)> make;
};

// For painters that are tested without an animation: the object gets no skeleton, so they have to
// draw without one. The arguments are copied into the function because it is kept in the table and
// called long after Plain has returned.
template <typename Painter, typename... Args>
std::function<ShapeRenderer&(GameObject&)> Plain(Args... args) {
    return
        [=](GameObject& object) -> ShapeRenderer& { return object.AddComponent<Painter>(args...); };
}

// A painter posed by an animation of its object, `time` seconds in.
template <typename Painter>
std::function<ShapeRenderer&(GameObject&)> Posed(std::string animation, float time,
                                                 std::string skin = "") {
    return [=](GameObject& object) -> ShapeRenderer& {
        // Without a skin name the skeleton is made with no skins. The animation lasts 1 s, so a
        // time of 0.3 is also 30% of its length.
        std::vector<std::string> skins;
        if (!skin.empty())
            skins.push_back(skin);
        Animate(object, MakeSkeleton({animation}, skins, 1), animation, time, skin);
        return object.AddComponent<Painter>();
    };
}

ShapeRenderer& Ball(GameObject& object, const char* animation, float roll) {
    // The ball gets a collider, a rotation and a skin before its painter. Only BallIdle passes a
    // roll, 30, which tests the bounds of a turned ball.
    object.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    object.transform().SetRotation(roll);
    Animate(object, MakeSkeleton({animation}, {"7"}, 1), animation, 0.3f, "7");
    return object.AddComponent<BallPainter>();
}

ShapeRenderer& Terrain(GameObject& object) {
    // The terrain is given no shape but this collider, a box of 3 by 1.5.
    object.AddComponent<BoxCollider2D>().SetSize({3, 1.5f});
    return object.AddComponent<TerrainPainter>();
}

// Each entry becomes a test of its own. A painter whose outline changes with its pose appears
// several times, such as the trapped ball, which is sampled twice during "hit": at 0.3 while
// bursting and at 0.62 once freed. A new painter or a pose that reaches further out needs an entry
// here to have its bounds checked.
const PainterCase kPainters[] = {
    {"BallIdle",
     [](GameObject& o) -> ShapeRenderer& {
         return Ball(o, GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME, 30);
     }},
    {"BallWavingRight",
     [](GameObject& o) -> ShapeRenderer& {
         return Ball(o, GameConstant::PLAYER_ANIMATION_RIGHT_HAND, 0);
     }},
    {"BallLaughing",
     [](GameObject& o) -> ShapeRenderer& {
         return Ball(o, GameConstant::PLAYER_ANIMATION_LAUGH, 0);
     }},
    {"BallLike",
     [](GameObject& o) -> ShapeRenderer& {
         return Ball(o, GameConstant::PLAYER_ANIMATION_LIKE, 0);
     }},
    {"BallCheering",
     [](GameObject& o) -> ShapeRenderer& {
         return Ball(o, GameConstant::PLAYER_ANIMATION_GET_ADS1, 0);
     }},
    {"MagnetAura", Plain<MagnetAuraPainter>()},
    {"Hint", Posed<HintPainter>("hint", 0.4f)},
    {"Terrain", Terrain},
    {"HomeClosed", Posed<HomePainter>("idle", 0.2f)},
    {"HomeOpened", Posed<HomePainter>("open2", 0.4f)},
    {"SavePointOff", Plain<SavePointPainter>(false)},
    {"SavePointOn", Plain<SavePointPainter>(true)},
    {"Star", Plain<StarPainter>()},
    {"Coin", Plain<CoinPainter>()},
    {"DoorKey", Plain<KeyPainter>(KeyKind::Door)},
    {"TreasureKey", Plain<KeyPainter>(KeyKind::Treasure)},
    {"HeartAdvert", Plain<PickupPainter>(PickupKind::Heart, true)},
    {"CoinBag", Plain<PickupPainter>(PickupKind::CoinBag, false)},
    {"Magnet", Plain<PickupPainter>(PickupKind::Magnet, true)},
    {"SkinToken", Posed<PickupPainter>("idle", 0.3f, "42")},
    {"TrappedBallHelp", Posed<TrappedBallPainter>("help", 0.5f)},
    {"TrappedBallBursting", Posed<TrappedBallPainter>("hit", 0.3f)},
    {"TrappedBallFreed", Posed<TrappedBallPainter>("hit", 0.62f)},
    {"CollectEffect", Posed<CollectEffectPainter>("play", 0.3f)},
    {"DeathPuff", Posed<DeadEffectPainter>("play", 0.4f)},
    {"LandingDust", Posed<DustEffectPainter>("play", 0.3f)},
};

class PainterBoundsTest : public ::testing::TestWithParam<PainterCase> {};

TEST_P(PainterBoundsTest, DrawsInsideItsBoundsAndNothingFarOutside) {
    test::ArtStage stage(240, 240, {0.2f, 0.3f}, 3.2f);
    // The object stands at the centre of the view, which leaves the most room on all sides for
    // stray pixels to be seen.
    GameObject& object = stage.Create("painted", {0.2f, 0.3f});
    ShapeRenderer& painter = GetParam().make(object);
    const Image frame = stage.Frame();

    const auto bounds = painter.WorldBounds();
    // The bounds are optional, so this must hold before they are dereferenced on the next line.
    ASSERT_TRUE(bounds.has_value());
    const test::PixelBox inside = stage.Box(*bounds);
    // The whole box must lie within the frame. Anything painted past the frame's edge leaves no
    // pixels, so the count of outside pixels could not notice it.
    ASSERT_GE(inside.x0, 0);
    ASSERT_GE(inside.y0, 0);
    ASSERT_LT(inside.x1, frame.width);
    ASSERT_LT(inside.y1, frame.height);

    const int area = (inside.x1 - inside.x0 + 1) * (inside.y1 - inside.y0 + 1);
    // Corners are inclusive, so x from 70 to 169 is 100 pixels wide. A box of 100 by 100 needs
    // more than 500 painted pixels, which catches a painter that draws nothing or reports bounds
    // far larger than its picture.
    EXPECT_GT(test::CountOther(frame, inside, stage.background()), area / 20);
    // Anti-aliased edges may spill into the next pixel; nothing goes further.
    const test::PixelBox allowed = inside.Grown(2);
    // Counts all stray pixels instead of stopping at the first, so a failure shows how much was
    // painted outside.
    int outside = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (!allowed.Contains(x, y) && !(test::PixelAt(frame, x, y) == stage.background()))
                ++outside;
        }
    }
    EXPECT_EQ(outside, 0);
}

// Names each test after its entry instead of its index, so a failure ends in /BallIdle and not /0.
INSTANTIATE_TEST_SUITE_P(Painters, PainterBoundsTest, ::testing::ValuesIn(kPainters),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST, run once without a parameter, because it concerns an effect that has finished and
// therefore has no picture to measure.
TEST(PainterBoundsTest, EffectsDrawNothingOnceTheirAnimationEnded) {
    test::ArtStage stage(120, 120, {}, 2);
    GameObject& object = stage.Create("effect");
    auto& skeleton = Animate(object, MakeSkeleton({"play"}, {}, 0.5f), "play");
    // Played without looping and moved to 0.6 s, past its end at 0.5 s. A looping animation would
    // have wrapped to 0.1 s, where the puff would still be playing.
    skeleton.state().SetAnimation(0, "play", false);
    skeleton.state().Update(0.6f);
    object.AddComponent<DeadEffectPainter>();
    EXPECT_EQ(test::CountOther(stage.Frame(), {0, 0, 119, 119}, stage.background()), 0);
}

}  // namespace
}  // namespace bopli
