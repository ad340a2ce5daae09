/*
 * Covers the objects that mark progress through a level: the home that ends it, save points, zoom
 * zones, hints and the level label. The home opens when the points still needed reach 0 and the
 * ball is in its approach area, in either order; a second later its hit box goes live and the ball
 * inside it finishes the level. Tests move the ball between spots and step the world, because
 * areas react when the physics sees the ball enter or leave. Points, save position and level
 * number are global model values that tests set or read directly.
 */
#include <gtest/gtest.h>

#include "ObjectTestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/objects/ObjectHint.h"
#include "game/objects/ObjectHome.h"
#include "game/objects/ObjectLevel.h"
#include "game/objects/ObjectSavePoint.h"
#include "game/objects/ObjectZoomCamera.h"

namespace bopli {
namespace {

constexpr Vector2 kGoalObjectsFar{30, 0};
constexpr Vector2 kInArea{3, 0};  // inside the approach area, outside the hit box

class HomeTest : public test::ObjectTestWorld {
protected:
    // Recording starts in the body, when the vectors declared below already exist.
    HomeTest() {
        Record(GameController::finishEvent, finishes);
        Record(ObjectHome::areaEvent, areas);
        // Two points are needed, so Report(2) or two calls of Report(1) meet the target.
        MainModel::remainPoint = 2;
    }
    // Reports points as stars do; the target is met at 0.
    static void Report(int points) { GameController::UpdatePoint(points); }

    ObjectHome& home = Build<ObjectHome>("ObjectHome", {0, 0});
    GameObject& ball = Ball(kGoalObjectsFar);
    std::vector<std::tuple<Vector2>> finishes;
    std::vector<std::tuple<bool>> areas;
};

// Parameter: the ball reaches the approach area before the target is met.
class HomeOpeningTest : public HomeTest, public ::testing::WithParamInterface<bool> {};

// From 2, the first point leaves 1 and the home is not complete; the second brings 0. Whether it
// opens at that moment depends on the ball already being near. Otherwise the ball's arrival opens
// it, and both orders end in the same state.
TEST_P(HomeOpeningTest, OpensOnceTheTargetIsMetAndTheBallIsNear) {
    const bool ballFirst = GetParam();
    Step();
    if (ballFirst) {
        Move(ball, kInArea);
        Step();
        EXPECT_TRUE(home.m_area);
    }
    Report(1);
    EXPECT_FALSE(home.m_complete);
    Report(1);
    EXPECT_TRUE(home.m_complete);
    EXPECT_EQ(home.m_opened, ballFirst);  // with the ball near it opens at once
    Move(ball, kInArea);
    Step();
    EXPECT_TRUE(home.m_opened);
    EXPECT_EQ(home.m_textStar->text, "0");
    EXPECT_EQ(home.m_animation->animationName(), "open");
    // Opening does not switch the hit box on yet; that takes another second.
    EXPECT_FALSE(home.m_hitBox->enabled());
    // Stops here unless there is exactly one sound, since the next lines read through the pointer.
    ASSERT_EQ(CountSounds(GameConstant::AUDIO_HOME_OPEN), 1);
    const test::PlayedSound* open = LastSound(GameConstant::AUDIO_HOME_OPEN);
    EXPECT_TRUE(open->placed);
    EXPECT_FALSE(open->loop);
    EXPECT_FLOAT_EQ(open->distance, 10);
    EXPECT_EQ(open->position, (Vector2{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Order, HomeOpeningTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BallFirst" : "TargetFirst"; });

TEST_F(HomeTest, HitBoxWaitsOneSecondThenFinishesOnce) {
    // The home stands at the origin, so this local offset is also the world position that the
    // finish event should carry, distinct from where the ball is.
    home.m_finishPoint->transform().SetLocalPosition({0.5f, -0.25f, 0});
    Move(ball, kInArea);
    Step();
    Report(2);
    Move(ball, {0, 0});  // inside the hit box at once
    // The ball is already inside, but the box is still off. The next 0.2 seconds bring the total
    // to 1.1 and pass the one-second wait.
    engine.RunSeconds(0.9f);
    EXPECT_FALSE(home.m_hitBox->enabled());
    EXPECT_TRUE(finishes.empty());

    engine.RunSeconds(0.2f);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(std::get<0>(finishes[0]), (Vector2{0.5f, -0.25f}));
    EXPECT_TRUE(home.m_stop);

    // Leaving and entering again gives the live hit box a new contact, which must not finish the
    // level twice.
    Move(ball, kGoalObjectsFar);
    Step(2);
    Move(ball, {0, 0});
    Step(2);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(HomeTest, OpenAnimationStartsTheWheelWhichTheFinishStops) {
    Move(ball, kInArea);
    Report(2);
    Step();
    engine.RunSeconds(1.1f);  // "open" has played
    EXPECT_EQ(home.m_animation->animationName(), "open2");
    EXPECT_TRUE(home.m_animation->state().GetCurrent(0)->loop());
    // A handle of the test's own, to tell a wheel that was destroyed from one the home merely let
    // go of.
    ObjectRef wheel = home.m_soundWheel;
    ASSERT_TRUE(wheel);
    const test::PlayedSound* sound = LastSound(GameConstant::AUDIO_HOME_WHEEL);
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->loop);
    EXPECT_FLOAT_EQ(sound->distance, 10);

    // The boss path: a count at 0 raised again re-opens without a second wheel.
    GameController::UpdatePoint(0);
    // Long enough for "open" to play through again, the moment at which a second wheel would be
    // started.
    engine.RunSeconds(1.1f);
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_HOME_WHEEL), 1);

    Move(ball, {0, 0});
    Step(2);
    EXPECT_EQ(finishes.size(), 1u);
    Step();
    EXPECT_FALSE(wheel);
    EXPECT_FALSE(home.m_soundWheel);
}

TEST_F(HomeTest, LeavingTheAreaClearsItWithoutClosing) {
    Move(ball, kInArea);
    Step();
    Report(2);
    Move(ball, kGoalObjectsFar);
    Step(2);
    EXPECT_FALSE(home.m_area);
    EXPECT_TRUE(home.m_opened);
    // One event for entering and one for leaving; the door stays open all the same.
    EXPECT_EQ(areas, (std::vector<std::tuple<bool>>{{true}, {false}}));
}

TEST_F(HomeTest, OnlyTheBallIsSeenByTheArea) {
    // Made like the ball and placed in the area, but with a box's tag, so the tag is what keeps it
    // from being seen.
    GameObject& box = Ball(kInArea);
    box.SetTag(GameConstant::TAG_OBJECT_BOX);
    Step(2);
    EXPECT_TRUE(areas.empty());
    // Destroying it inside the area must not raise a leaving event either.
    GameObject::Destroy(&box);
    Step();
    EXPECT_TRUE(areas.empty());
}

TEST_F(HomeTest, LevelWithoutStarsOpensAtOneHundredPoints) {
    Move(ball, kInArea);
    Step();
    GameController::LevelReady();  // only the home's own objects: no "star" tag
    // With no stars to count, the target falls back to 100, replacing the fixture's 2. 99 points
    // leave 1, and the last one opens the home.
    EXPECT_EQ(MainModel::remainPoint, 100);
    Report(99);
    EXPECT_FALSE(home.m_opened);
    Report(1);
    EXPECT_TRUE(home.m_opened);
}

TEST_F(HomeTest, IconsFollowTheTargetAndABossHidesThem) {
    struct Case {
        TargetType type;
        bool star, ball;
    };
    for (Case c : {Case{TargetType::Ball, false, true}, Case{TargetType::Star, true, false}}) {
        GameController::UpdateTarget(c.type);
        EXPECT_EQ(home.m_starIcon->activeSelf(), c.star);
        EXPECT_EQ(home.m_ballIcon->activeSelf(), c.ball);
    }
    // The loop ended with the star icon showing, so hiding it here is the boss's doing.
    GameController::ActiveBoss(nullptr, true);
    EXPECT_FALSE(home.m_starIcon->activeSelf());
    EXPECT_FALSE(home.m_ballIcon->activeSelf());
    EXPECT_FALSE(home.m_textStar->gameObject().activeSelf());
}

TEST_F(HomeTest, AShutHomeSaysWhatIsMissingWhenTheBallBumpsIntoIt) {
    GameObject& label = home.m_textShut->gameObject();
    Step();
    GameController::UpdatePoint(0);  // the count as the level reports it: 2 missing
    EXPECT_TRUE(home.shut());
    EXPECT_FALSE(label.activeSelf());
    Move(ball, kInArea);  // near, not at the door
    Step(2);
    EXPECT_FALSE(label.activeSelf());

    Move(ball, {0, 0});
    Step(2);
    ASSERT_TRUE(label.activeSelf());
    EXPECT_EQ(home.m_textShut->text, "2 stars missing");
    Report(1);
    // The ball has to step away first, or going to the door would not count as a new bump.
    Move(ball, kInArea);
    Step(2);
    Move(ball, {0, 0});  // a second bump says the new count and shows it for as long again
    Step(2);
    EXPECT_EQ(home.m_textShut->text, "1 star missing");
    // The two steps after the bump have used a few hundredths of a second already, so this stops
    // just short of the end and the next 0.2 seconds pass it.
    engine.RunSeconds(ObjectHome::kShutLabelSeconds - 0.1f);
    EXPECT_TRUE(label.activeSelf());
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(label.activeSelf());

    // Met, it is no longer shut and says nothing.
    Report(1);
    EXPECT_FALSE(home.shut());
    Move(ball, kInArea);
    Step(2);
    Move(ball, {0, 0});
    Step(2);
    EXPECT_FALSE(label.activeSelf());
}

TEST_F(HomeTest, ABossLevelsShutHomeSaysNothing) {
    Step();
    GameController::ActiveBoss(nullptr, true);
    GameController::UpdatePoint(0);
    Move(ball, {0, 0});
    Step(2);
    // The home is still shut; the boss level just keeps its label hidden.
    EXPECT_TRUE(home.shut());
    EXPECT_FALSE(home.m_textShut->gameObject().activeSelf());
}

// The wording depends on the count as well as the target: 1 takes the singular, and balls are
// rescued where stars are missing.
TEST(HomeShutLabelTest, CountsWhatTheTargetAsks) {
    EXPECT_EQ(ObjectHome::ShutLabel(1, TargetType::Star), "1 star missing");
    EXPECT_EQ(ObjectHome::ShutLabel(3, TargetType::Star), "3 stars missing");
    EXPECT_EQ(ObjectHome::ShutLabel(1, TargetType::Ball), "1 ball to rescue");
    EXPECT_EQ(ObjectHome::ShutLabel(2, TargetType::Ball), "2 balls to rescue");
}

class CheckpointTest : public test::ObjectTestWorld {
protected:
    GameObject& ball = Ball(kGoalObjectsFar);
};

TEST_F(CheckpointTest, SavePointFiresOnceAndALaterOneReplacesIt) {
    auto& first = Build<ObjectSavePoint>("ObjectSavePoint", {4, 1});
    auto& second = Build<ObjectSavePoint>("ObjectSavePoint", {12, 1});
    Step();
    EXPECT_TRUE(first.m_off->activeSelf());
    EXPECT_FALSE(first.m_on->activeSelf());

    Move(ball, {4, 1});
    Step();
    EXPECT_TRUE(first.m_saved);
    EXPECT_FALSE(first.m_off->activeSelf());
    EXPECT_TRUE(first.m_on->activeSelf());
    EXPECT_EQ(MainModel::savePoint, (Vector2{4, 1}));
    const test::PlayedSound* sound = LastSound(GameConstant::AUDIO_OBJECT_CHECK_POINT);
    ASSERT_TRUE(sound);
    EXPECT_FLOAT_EQ(sound->distance, 5);
    EXPECT_EQ(sound->position, (Vector2{4, 1}));

    Move(ball, {12, 1});
    Step();
    EXPECT_EQ(MainModel::savePoint, (Vector2{12, 1}));
    EXPECT_TRUE(second.m_saved);

    Move(ball, {4, 1});  // back through the first: nothing
    Step();
    EXPECT_EQ(MainModel::savePoint, (Vector2{12, 1}));
    // One sound for each save point, and none for the way back through the first.
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_OBJECT_CHECK_POINT), 2);
}

TEST_F(CheckpointTest, ZoomZonesZoomInAndAlwaysBackToOne) {
    std::vector<std::tuple<float, float>> zooms;
    Record(GameController::zoomCameraEvent, zooms);
    // Six wide, this zone covers x -3 to 3 and the next one 1 to 7, so they overlap between 1 and
    // 3. It keeps its default ratio of 1.5 and time of 2.
    Build<ObjectZoomCamera>("ObjectZoomCamera", {0, 0}, {}, {6, 4});
    Build<ObjectZoomCamera>("ObjectZoomCamera", {4, 0},
                            [](ObjectZoomCamera& zone) {
                                zone.m_ratio = 2;
                                zone.m_time = 0.5f;
                            },
                            {6, 4});
    Move(ball, {-2, 0});  // in the first
    Step();
    Move(ball, {2, 0});  // in both
    Step();
    Move(ball, {6, 0});  // left the first
    Step();
    Move(ball, kGoalObjectsFar);  // left the second
    Step();
    using Z = std::tuple<float, float>;
    // Entering sends the zone's own ratio and time; leaving sends 1 with that zone's time. Leaving
    // the first therefore zooms to 1 over 2 seconds although the ball is still in the second.
    EXPECT_EQ(zooms, (std::vector<Z>{Z{1.5f, 2}, Z{2, 0.5f}, Z{1, 2}, Z{1, 0.5f}}));
}

TEST_F(CheckpointTest, HintShowsOnlyAfterItsTimeWhileTheBallStays) {
    auto& hint = Build<ObjectHint>("ObjectHint", {0, 0}, [](ObjectHint& h) { h.m_time = 2; });
    Move(ball, {0, 0});
    engine.RunSeconds(1.9f);
    EXPECT_FALSE(hint.m_anim->activeSelf());
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(hint.m_active);
    EXPECT_TRUE(hint.m_anim->activeSelf());
    Move(ball, kGoalObjectsFar);
    Step(2);
    EXPECT_FALSE(hint.m_anim->activeSelf());
    Move(ball, {0, 0});
    Step(2);  // enter, then the first stay
    // The wait is not served again: once active, the hint shows soon after the ball is back.
    EXPECT_TRUE(hint.m_anim->activeSelf());
}

TEST_F(CheckpointTest, LevelLabelShowsTheMapLevel) {
    MainModel::mapLevel = 7;
    auto& label = Build<ObjectLevel>("ObjectLevel", {0, 0});
    Step();
    EXPECT_EQ(label.m_text->text, "LEVEL 7");
}

// A level played by itself is map level 0 of an order of its own; its label shows the number it
// has in the default order instead.
TEST_F(CheckpointTest, ALevelPlayedAloneShowsTheNumberItHasInTheDefaultOrder) {
    MainModel::mapLevel = 0;
    ObjectLevel::shownNumber = 12;
    auto& label = Build<ObjectLevel>("ObjectLevel", {0, 0});
    Step();
    // The number is static, so it is cleared before the check to keep it from reaching other
    // tests.
    ObjectLevel::shownNumber.reset();
    EXPECT_EQ(label.m_text->text, "LEVEL 12");
}

}  // namespace
}  // namespace bopli
