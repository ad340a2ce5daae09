/*
 * Checks that objects built from the level prefabs carry the right painters, and that some of them
 * look right once drawn. Most tests build single objects through ArtWorld::Build, which attaches
 * the art itself, and then count painters on the root or on named children. The last two run
 * LevelBuilder on whole maps, one embedded here and the rest read from the content folder, to
 * check that the builder attaches the art too. Where an object sets up its look at its start, a
 * frame has to run before the painter is asked about it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/TiledMap.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Player.h"
#include "game/level/LevelBuilder.h"
#include "game/objects/ObjectAds.h"
#include "game/objects/ObjectAdsFree.h"
#include "game/objects/ObjectAdsSkin.h"
#include "game/objects/ObjectHome.h"
#include "game/render/BackgroundPainter.h"
#include "game/render/BallPainter.h"
#include "game/render/CoinPainter.h"
#include "game/render/CollectEffectPainter.h"
#include "game/render/DeadEffectPainter.h"
#include "game/render/DustEffectPainter.h"
#include "game/render/HomePainter.h"
#include "game/render/KeyPainter.h"
#include "game/render/LabelPainter.h"
#include "game/render/MagnetAuraPainter.h"
#include "game/render/PickupPainter.h"
#include "game/render/SavePointPainter.h"
#include "game/render/SortingLayers.h"
#include "game/render/StarPainter.h"
#include "game/render/TerrainPainter.h"
#include "game/render/TrappedBallPainter.h"
#include "tests/game/render/ArtTestSupport.h"

namespace bopli {
namespace {

// Gives each test a fresh ArtWorld whose view is 8 by 6 units at 20 pixels per unit. Its
// destructor empties the shared ball assets again, so they do not carry over to the next test.
class LevelArtTest : public ::testing::Test {
protected:
    test::ArtWorld world{160, 120, {0, 0}, 3};

    // Counts painters instead of just looking for one, so that a painter attached twice is
    // noticed.
    template <typename Painter>
    static int PaintersOn(const GameObject& object) {
        return static_cast<int>(object.GetComponents<Painter>().size());
    }
    // The root must have a direct child called "graphic": Find does not search deeper and returns
    // null when there is none, and the result is dereferenced unchecked.
    GameObject& Graphic(GameObject& root) { return *test::ArtWorld::Find(root, "graphic"); }
};

TEST_F(LevelArtTest, EachClassGetsItsPainterOnItsGraphic) {
    struct Case {
        const char* className;
        std::function<bool(GameObject&)> painted;
    };
    // The null pointer passed in only carries the painter's type and is never dereferenced. The
    // result is a check that the graphic has exactly one painter of that type.
    auto onGraphic = [this](auto* type) {
        using Painter = std::remove_pointer_t<decltype(type)>;
        return [this](GameObject& root) { return PaintersOn<Painter>(Graphic(root)) == 1; };
    };
    const Case cases[] = {
        {"ObjectHome", onGraphic(static_cast<HomePainter*>(nullptr))},
        {"ObjectStar", onGraphic(static_cast<StarPainter*>(nullptr))},
        {"ObjectCoin", onGraphic(static_cast<CoinPainter*>(nullptr))},
        {"ObjectKey", onGraphic(static_cast<KeyPainter*>(nullptr))},
        {"ObjectKeySpecial", onGraphic(static_cast<KeyPainter*>(nullptr))},
        {"ObjectAds", onGraphic(static_cast<PickupPainter*>(nullptr))},
        {"ObjectAdsFree", onGraphic(static_cast<PickupPainter*>(nullptr))},
        {"ObjectAdsSkin", onGraphic(static_cast<PickupPainter*>(nullptr))},
        {"ObjectBall", onGraphic(static_cast<TrappedBallPainter*>(nullptr))},
        {"Ball", [](GameObject& root) { return PaintersOn<BallPainter>(root) == 1; }},
        {"Background", [](GameObject& root) { return PaintersOn<BackgroundPainter>(root) == 1; }},
    };
    // The objects pile up at the origin of one world, which does no harm because no frame is drawn
    // and only components are counted.
    for (const Case& c : cases) {
        GameObject& root = world.Build(c.className, {});
        EXPECT_TRUE(c.painted(root)) << c.className;
    }
    // Both key classes use KeyPainter, so the table above cannot tell them apart; m_kind does.
    GameObject& special = world.Build("ObjectKeySpecial", {});
    EXPECT_EQ(Graphic(special).GetComponent<KeyPainter>()->m_kind, KeyKind::Treasure);
    GameObject& key = world.Build("ObjectKey", {});
    EXPECT_EQ(Graphic(key).GetComponent<KeyPainter>()->m_kind, KeyKind::Door);
}

TEST_F(LevelArtTest, CollectEffectsAndLabelsAreDrawnWhateverTheClass) {
    GameObject& coin = world.Build("ObjectCoin", {});
    // The coin's effect sits one level deeper than the star's, inside "effect-holder". Find looks
    // at direct children only, so it takes two steps to reach it.
    GameObject* holder = test::ArtWorld::Find(coin, "effect-holder");
    ASSERT_TRUE(holder);
    EXPECT_EQ(PaintersOn<CollectEffectPainter>(*test::ArtWorld::Find(*holder, "effect")), 1);
    GameObject& star = world.Build("ObjectStar", {});
    EXPECT_EQ(PaintersOn<CollectEffectPainter>(*test::ArtWorld::Find(star, "effect")), 1);
    GameObject& ads = world.Build("ObjectAds", {});
    EXPECT_EQ(PaintersOn<LabelPainter>(*test::ArtWorld::Find(ads, "text")), 1);
    GameObject& home = world.Build("ObjectHome", {});
    EXPECT_EQ(PaintersOn<LabelPainter>(*test::ArtWorld::Find(home, "text-star")), 1);
    EXPECT_EQ(PaintersOn<StarPainter>(*test::ArtWorld::Find(home, "icon-star")), 1);
    EXPECT_EQ(PaintersOn<BallPainter>(*test::ArtWorld::Find(home, "icon-ball")), 1);
}

TEST_F(LevelArtTest, SavePointLooksFollowWhichChildIsActive) {
    GameObject& root = world.Build("ObjectSavePoint", {});
    GameObject* off = test::ArtWorld::Find(root, "off");
    GameObject* on = test::ArtWorld::Find(root, "on");
    ASSERT_TRUE(off && on);
    EXPECT_FALSE(off->GetComponent<SavePointPainter>()->m_saved);
    EXPECT_TRUE(on->GetComponent<SavePointPainter>()->m_saved);

    const Image unsaved = world.stage.Frame();  // the save point starts with "off" shown
    // Swaps the two looks by hand, so the test covers the art alone and not the code that saves.
    off->SetActive(false);
    on->SetActive(true);
    const Image saved = world.stage.Frame();
    EXPECT_GT(test::CountDifferent(unsaved, saved, 10), 100);
    // The raised flag is green.
    const Color32 flag = world.stage.At(saved, {0.4f, 0.55f});
    EXPECT_GT(flag.g, flag.r + 40);
}

TEST_F(LevelArtTest, PickupsShowWhatTheyGrant) {
    GameObject& ads = world.Build("ObjectAds", {});
    auto& adsPainter = *Graphic(ads).GetComponent<PickupPainter>();
    EXPECT_TRUE(adsPainter.m_advert);
    EXPECT_EQ(adsPainter.kind(), PickupKind::Heart);
    // No frame runs between these changes and the checks, so kind() has to read the object's
    // current type at each call instead of keeping an earlier one.
    ads.GetComponent<ObjectAds>()->m_spriteType = ObjectAds::Type::Magnet;
    EXPECT_EQ(adsPainter.kind(), PickupKind::Magnet);
    ads.GetComponent<ObjectAds>()->m_spriteType = ObjectAds::Type::Coin;
    EXPECT_EQ(adsPainter.kind(), PickupKind::CoinBag);

    GameObject& free = world.Build("ObjectAdsFree", {});
    free.GetComponent<ObjectAdsFree>()->m_spriteType = ObjectAdsFree::Type::Coin;
    GameObject& skin = world.Build("ObjectAdsSkin", {});
    // Must be set before the frame below, in which the object starts and shows its skin.
    skin.GetComponent<ObjectAdsSkin>()->m_skin = SkinType::Skin_24;
    world.stage.Frame();  // they show their skins when they start
    auto& freePainter = *Graphic(free).GetComponent<PickupPainter>();
    EXPECT_FALSE(freePainter.m_advert);
    EXPECT_EQ(freePainter.kind(), PickupKind::CoinBag);
    auto& skinPainter = *Graphic(skin).GetComponent<PickupPainter>();
    EXPECT_TRUE(skinPainter.m_advert);
    EXPECT_EQ(skinPainter.kind(), PickupKind::SkinToken);
    // The painter's skin is a plain number, so Skin_24 has to come out as 24.
    EXPECT_EQ(skinPainter.skin(), 24);
}

TEST_F(LevelArtTest, TheBallsMagnetAndEffectsHaveTheirArt) {
    GameObject& ball = world.Build("Ball", {});
    auto* player = ball.GetComponent<Player>();
    ASSERT_TRUE(player);
    // The player holds its effects as objects to be instantiated. The painter is looked for on the
    // new instance, because that is what a level would show. The magnet is already part of the
    // ball and is checked in place.
    GameObject& dead = world.scene().Instantiate(player->m_effectDead, nullptr);
    EXPECT_EQ(PaintersOn<DeadEffectPainter>(dead), 1);
    GameObject& dust = world.scene().Instantiate(player->m_effectJum, nullptr);
    EXPECT_EQ(PaintersOn<DustEffectPainter>(dust), 1);
    ASSERT_TRUE(player->m_magnet);
    EXPECT_EQ(PaintersOn<MagnetAuraPainter>(*player->m_magnet), 1);
}

TEST_F(LevelArtTest, AttachingTwiceKeepsOnePainterAndUnknownClassesGetNone) {
    GameObject& star = world.Build("ObjectStar", {});
    // Build has attached the art once already, so this is the second time. Both the graphic and
    // the effect child must still have a single painter.
    AttachArt("ObjectStar", star);
    EXPECT_EQ(PaintersOn<StarPainter>(Graphic(star)), 1);
    EXPECT_EQ(PaintersOn<CollectEffectPainter>(*test::ArtWorld::Find(star, "effect")), 1);

    GameObject& plain = world.stage.Create("plain");
    AttachArt("NoSuchClass", plain);
    // Looks for ShapeRenderer and not for one painter class, so that no kind of shape drawing
    // slips through.
    EXPECT_EQ(plain.GetComponents<ShapeRenderer>().size(), 0u);
}

// A map with terrain, borders, the ball, the home, a coin and the background.
constexpr const char* kMap = R"({
 "type": "map", "orientation": "orthogonal", "infinite": false,
 "width": 20, "height": 10, "tilewidth": 32, "tileheight": 32,
 "layers": [{
  "type": "objectgroup", "name": "level", "visible": true, "x": 0, "y": 0, "opacity": 1,
  "objects": [
   {"id": 1, "type": "Background", "x": 0, "y": 0, "width": 0, "height": 0, "rotation": 0,
    "visible": true, "point": true, "name": ""},
   {"id": 2, "type": "Terrain", "x": 0, "y": 256, "width": 0, "height": 0, "rotation": 0,
    "visible": true, "name": "ground",
    "polygon": [{"x": 0, "y": 0}, {"x": 640, "y": 0}, {"x": 640, "y": 64}, {"x": 0, "y": 64}]},
   {"id": 3, "type": "Border", "x": 0, "y": 0, "width": 640, "height": 320, "rotation": 0,
    "visible": true, "name": "bounds"},
   {"id": 4, "type": "Ball", "x": 48, "y": 224, "width": 32, "height": 32, "rotation": 0,
    "visible": true, "name": ""},
   {"id": 5, "type": "ObjectHome", "x": 560, "y": 192, "width": 64, "height": 64,
    "rotation": 0, "visible": true, "name": "home"},
   {"id": 6, "type": "ObjectCoin", "x": 300, "y": 200, "width": 32, "height": 32,
    "rotation": 0, "visible": true, "name": "coin"}
  ]}]
})";

// A shut home's label, shown when the ball bumps into it, lies wholly in a narrow portrait view
// wherever the home stands in it, and stays centred over a home away from the sides.
TEST(ShutLabelArtTest, TheLabelStaysInTheViewAndCentredWhereItFits) {
    // The view is 8 units high, so a unit is 40 pixels and the sides lie at -2.25 and 2.25. A home
    // at 2 is just 10 pixels from the edge, where a label more than 60 pixels wide cannot stay
    // centred without being cut off.
    constexpr int kWidth = 180, kHeight = 320;  // 4.5 units across
    constexpr float kHomeY = -2, kLabelY = kHomeY + 3.1f;
    struct Case {
        const char* name;
        float homeX;
    };
    for (const Case& c : {Case{"centre", 0}, Case{"right side", 2}, Case{"left side", -2}}) {
        SCOPED_TRACE(c.name);
        test::ArtWorld world{kWidth, kHeight, {0, 0}, 4};
        GameObject& root = world.Build("ObjectHome", {c.homeX, kHomeY});
        auto* home = root.GetComponent<ObjectHome>();
        ASSERT_TRUE(home && home->m_textShut);
        // Lets the home start before it is told how many stars are missing and is bumped.
        world.stage.Frame();
        home->OnStarUpdate(3);
        home->OnBump();
        const Image shown = world.stage.Frame();
        // Hiding only the label and drawing again gives a second frame to compare with, so the
        // label can be found without knowing its colours or its text.
        home->m_textShut->gameObject().SetActive(false);
        const Image hidden = world.stage.Frame();

        // The columns in which the label's rows changed.
        const test::PixelBox band = world.stage.Box({-3, kLabelY - 0.4f, 6, 0.8f});
        // Starts out as an empty range. If no pixel changes, right - left is -1 - 180 = -181,
        // which fails the width check below instead of passing the edge checks by accident.
        int left = kWidth, right = -1;
        // Only the band's rows are used, about 100 to 132; the columns are searched across the
        // whole image.
        for (int y = std::max(band.y0, 0); y <= std::min(band.y1, kHeight - 1); ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (!(test::PixelAt(shown, x, y) == test::PixelAt(hidden, x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_GT(right - left, kWidth / 3) << "no label drawn";
        // A label cut off by the view would reach the outermost column, so columns 0 and 179 must
        // be unchanged.
        EXPECT_GT(left, 0);
        EXPECT_LT(right, kWidth - 1);
        // Beside the edges the label has to move off the home's centre, so centring is checked for
        // the middle home only, to within 2 pixels of column 90.
        if (c.homeX == 0) {
            EXPECT_NEAR((left + right) / 2, world.stage.Pixel({0, kLabelY}).x, 2);
        }
    }
}

TEST(LevelArtBuildTest, TheLevelBuilderGivesEveryBuiltObjectItsArt) {
    test::ArtWorld world(160, 120, {0, 0}, 3);
    std::vector<std::string> problems;
    const auto map = TiledMap::Parse(kMap, "art.tmj", problems);
    ASSERT_TRUE(map) << (problems.empty() ? "" : problems.front());
    const LevelBuild build = LevelBuilder().Build(*map, world.scene(), nullptr);
    ASSERT_TRUE(build.ok()) << build.problems.front();

    // Looks up objects by their id in the map above. An id the builder made nothing for makes at()
    // throw, which fails the test.
    auto root = [&build](int id) -> GameObject& { return *build.objects.at(id); };
    const auto* background = root(1).GetComponent<BackgroundPainter>();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->sortingLayer(), SortingLayers::Background);
    EXPECT_TRUE(root(2).GetComponent<TerrainPainter>());
    EXPECT_TRUE(root(3).GetComponents<ShapeRenderer>().empty());  // borders are invisible
    EXPECT_TRUE(root(4).GetComponent<BallPainter>());
    EXPECT_TRUE(test::ArtWorld::Find(root(5), "graphic")->GetComponent<HomePainter>());
    EXPECT_TRUE(test::ArtWorld::Find(root(6), "graphic")->GetComponent<CoinPainter>());
}

TEST(LevelArtBuildTest, EveryObjectOfTheStarterLevelsIsDrawnUnlessItIsInvisible) {
    // Classes that must have no renderer. The check below works both ways: a class listed here
    // fails if it is drawn, and one not listed fails if it is not. A new invisible class has to be
    // added here.
    const std::set<std::string> invisible = {"Border", "MapConfig", "ObjectZoomCamera"};
    int levels = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(BOPLI_SOURCE_DIR "/content/levels")) {
        if (file.path().extension() != ".tmj")
            continue;
        ++levels;
        // Each level gets a world of its own, so objects of one level do not mix with those of the
        // next.
        test::ArtWorld world(64, 64, {0, 0}, 3);
        std::vector<std::string> problems;
        const auto map = TiledMap::Load(file.path().string(), problems);
        ASSERT_TRUE(map) << file.path();
        const LevelBuild build = LevelBuilder().Build(*map, world.scene(), nullptr);
        ASSERT_TRUE(build.ok()) << build.problems.front();
        for (const TiledObject& object : map->objects()) {
            const auto built = build.objects.find(object.id);
            // Map objects for which the builder recorded no game object are skipped.
            if (built == build.objects.end())
                continue;
            // The renderer may sit on the root, as for the ball, or on a child such as "graphic",
            // so the search includes the children.
            const bool drawn = built->second->GetComponentInChildren<ShapeRenderer>(true);
            EXPECT_EQ(drawn, !invisible.contains(object.className))
                << file.path().filename() << ": object " << object.id << " (" << object.className
                << ")";
        }
    }
    // Without a single level file the loop would check nothing and the test would pass, so at
    // least one is required.
    EXPECT_GE(levels, 1);
}

}  // namespace
}  // namespace bopli
