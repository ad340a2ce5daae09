/*
 * Runs the home and store balls on a skeleton with known animation lengths, moves engine time
 * forward and checks which animation plays. A ball waits five seconds, plays a randomly chosen
 * gesture until it has completed twice, and then, on the home screen, idles and waits again. The
 * tests therefore compare times with the shortest and longest possible gesture, not with one fixed
 * name. Make has to be called before the skeleton is used, as it sets the pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/core/GameExtension.h"
#include "game/store/BallStoreUi.h"
#include "game/store/BallUi.h"

namespace bopli {
namespace {

// The times in the tests rest on these lengths: the idle loop takes 2 seconds and no other
// animation more than 1.5.
constexpr const char* kBallData = R"({"animations": {
    "1_idle_inhome": {"duration": 2.0, "loop": true}, "2_start": {"duration": 1.0},
    "3_laugh": {"duration": 1.0, "loop": true}, "4_sad": {"duration": 1.5, "loop": true},
    "7_getads1": {"duration": 1.2}, "8_getads2": {"duration": 1.2}, "9_like": {"duration": 1.0},
    "tayphai": {"duration": 0.8}, "taytrai": {"duration": 0.8}}, "skins": ["1", "57"]})";

// A menu ball on a skeleton with the ball's animations, recording every animation it starts.
class MenuBallTest : public ::testing::Test {
protected:
    template <typename Ball>
    Ball& Make() {
        GameObject& object = engine.activeScene().CreateObject("ball");
        skeleton =
            &object.AddComponent<SkeletonAnimation>(SkeletonData::Parse(kBallData, "ball").data);
        // The listener is added before the ball component, so an animation the ball starts at its
        // very beginning is recorded too.
        skeleton->state().startEvent.Add(
            [this](const TrackEntry& entry) { started.push_back(entry.name()); });
        Ball& ball = object.AddComponent<Ball>();
        // The skeleton is given to the ball before a frame has run, so it is there when the ball
        // starts its cycle.
        ball.m_ball = skeleton;
        return ball;
    }
    const std::string& playing() const { return skeleton->animationName(); }

    Engine engine;
    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> started;
};

TEST_F(MenuBallTest, HomeBallIdlesFiveSecondsThenPlaysAGestureTwiceAndIdlesAgain) {
    BallUi& ball = Make<BallUi>();
    engine.RunFrames(1);
    EXPECT_EQ(playing(), "1_idle_inhome");
    // "3_laugh" stands twice among seven: twice as likely as each other gesture.
    EXPECT_EQ(std::count(ball.m_animsHome.begin(), ball.m_animsHome.end(), "3_laugh"), 2);
    EXPECT_EQ(ball.m_animsHome.size(), 7u);

    engine.RunSeconds(4.9f);  // two idle loops complete on the way, and do not count
    EXPECT_EQ(playing(), "1_idle_inhome");
    EXPECT_EQ(ball.m_count, 0);
    // Brings the time just past 5.1 seconds, beyond the five-second wait.
    engine.RunSeconds(0.2f);
    const std::string gesture = playing();
    EXPECT_NE(gesture, "1_idle_inhome");
    EXPECT_NE(std::find(ball.m_animsHome.begin(), ball.m_animsHome.end(), gesture),
              ball.m_animsHome.end());

    engine.RunSeconds(2.5f);  // the longest gesture is 1.2 s: it completed twice
    EXPECT_EQ(playing(), "1_idle_inhome");
    EXPECT_EQ(ball.m_count, 2);
    // The second completion came between 6.7 s and 7.5 s; the next gesture 5 s after it.
    engine.RunSeconds(4.0f);
    // This is about 11.6 seconds in, just before the earliest next gesture at 6.7 + 5 = 11.7.
    EXPECT_EQ(playing(), "1_idle_inhome");
    engine.RunSeconds(1.0f);
    // This is about 12.6 seconds in, after the latest possible start at 7.5 + 5 = 12.5.
    EXPECT_NE(playing(), "1_idle_inhome");
    EXPECT_EQ(ball.m_count, 0);
}

TEST_F(MenuBallTest, ASkinChangeKeepsTheCycleGoing) {
    BallUi& ball = Make<BallUi>();
    engine.RunSeconds(5.1f);
    const std::string gesture = playing();
    // The name alone would not show a restart of the same gesture, so the list is emptied to catch
    // one.
    started.clear();
    GameExtension::SetSkin(*skeleton, "57");
    EXPECT_EQ(skeleton->skinName(), "57");
    EXPECT_EQ(playing(), gesture);
    EXPECT_TRUE(started.empty());
    engine.RunSeconds(2.5f);
    EXPECT_EQ(playing(), "1_idle_inhome");
    // Both completions were counted, so the ball still hears the skeleton after the skin change.
    EXPECT_EQ(ball.m_count, 2);
}

TEST_F(MenuBallTest, FixedAnimationBeforeTheStartIsAllTheBallEverPlays) {
    BallUi& ball = Make<BallUi>();
    ball.SetAnimation("4_sad");
    engine.RunSeconds(20);
    EXPECT_EQ(playing(), "4_sad");
    // Loops of 1.5 seconds repeat many times in 20 seconds without counting as starts, and the
    // ball's own start adds no idle.
    EXPECT_EQ(started, std::vector<std::string>{"4_sad"});
}

TEST_F(MenuBallTest, FixedAnimationStopsARunningCycle) {
    BallUi& ball = Make<BallUi>();
    // Even the shortest animation, 0.8 seconds played twice, would last from 5 to 6.6 seconds, so
    // the gesture is still running here.
    engine.RunSeconds(5.5f);  // in a gesture
    ball.SetAnimation("3_laugh");
    // Emptied after the fixed animation is set, so an entry would come from the old cycle. Twenty
    // seconds leave it time for several waits.
    started.clear();
    engine.RunSeconds(20);
    EXPECT_EQ(playing(), "3_laugh");
    EXPECT_TRUE(started.empty());
}

TEST_F(MenuBallTest, StoreBallKeepsItsAnimationUntilTheFirstGesture) {
    Make<BallStoreUi>();
    skeleton->state().SetAnimation(0, "1_idle_inhome", true);
    engine.RunSeconds(4.9f);
    EXPECT_EQ(started, std::vector<std::string>{"1_idle_inhome"});  // not set again at start
    engine.RunSeconds(0.2f);
    // The gesture is picked at random from these two, so either is right.
    EXPECT_TRUE(playing() == "3_laugh" || playing() == "9_like") << playing();
}

}  // namespace
}  // namespace bopli
