/*
 * Lets projectors shine on mirrors, receivers and walls, and checks the points of the beam's line
 * and the triggers that receivers raise. A beam starts at its projector and gains one point where
 * each segment ends, so n segments give n + 1 points. Tests place the objects, step the engine so
 * that the beam is traced, and read the points through Beam.
 */
#include <gtest/gtest.h>

#include "ObjectTestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/objects/ObjectLaserProjecter.h"
#include "game/objects/ObjectLaserReceiver.h"
#include "game/objects/ObjectMirror.h"

namespace bopli {
namespace {

using Triggers = std::vector<std::tuple<std::string, bool>>;

// Projectors aim up unless turned; mirrors lie flat unless turned.
class LaserTest : public test::ObjectTestWorld {
protected:
    LaserTest() { Record(GameController::triggerEvent, triggers); }

    ObjectLaserProjecter& Projector(Vector2 at, float degrees = 0) {
        auto& laser = Build<ObjectLaserProjecter>("ObjectLaserProjecter", at);
        // Positive angles turn counterclockwise, so -90 swings the upward aim to the right.
        laser.transform().SetLocalRotation(degrees);
        return laser;
    }
    void Mirror(Vector2 at, float degrees = 0) {
        Build<ObjectMirror>("ObjectMirror", at, [degrees](ObjectMirror& m) {
            m.m_startAngle = degrees;
            // The limit follows the start angle: a mirror starting at 135 gets 225.
            m.m_maxAngle = degrees + 90;
        });
    }
    const std::vector<Vector2>& Beam(const ObjectLaserProjecter& laser) {
        return laser.m_lineRenderer->points();
    }

    Triggers triggers;
};

TEST_F(LaserTest, ABeamIntoTheOpenIsOneSegmentOfMaxDistance) {
    auto& laser = Projector({2, 3}, -90);  // to the right
    Step();
    ASSERT_EQ(Beam(laser).size(), 2u);
    EXPECT_EQ(Beam(laser)[0], (Vector2{2, 3}));
    EXPECT_NEAR(Beam(laser)[1].x, 2 + ObjectLaserProjecter::MAX_DISTANCE, 0.01f);
    EXPECT_NEAR(Beam(laser)[1].y, 3, 0.01f);
    EXPECT_EQ(laser.m_lineRenderer->color(), laser.m_color);
    EXPECT_FLOAT_EQ(laser.m_lineRenderer->width(), laser.m_size);
}

TEST_F(LaserTest, BetweenParallelMirrorsTheBeamStopsAfterElevenRays) {
    Mirror({0, 3});
    Mirror({0, -3});
    auto& laser = Projector({0, 0});
    Step();
    const auto& beam = Beam(laser);
    ASSERT_EQ(beam.size(), 12u);  // 11 segments
    // Starts at 1 because point 0 is the projector itself, at y 0; the bounces end 0.08 short of
    // the mirrors' centre lines.
    for (std::size_t i = 1; i < beam.size(); ++i)
        EXPECT_NEAR(std::abs(beam[i].y), 3 - 0.08f, 0.01f) << i;
}

TEST_F(LaserTest, ATiltedMirrorTurnsTheBeamOntoAReceiverThatStopsIt) {
    // At 135 degrees the mirror's normal points down and left, so the upward beam (0, 1) leaves as
    // (-1, 0), towards the receiver.
    Mirror({0, 4}, 135);
    auto& receiver = Build<ObjectLaserReceiver>("ObjectLaserReceiver", {-5, 4},
                                                [](ObjectLaserReceiver& r) { r.m_key = "r"; });
    auto& laser = Projector({0, 0});
    Step(2);
    ASSERT_EQ(Beam(laser).size(), 3u);
    EXPECT_NEAR(Beam(laser)[2].x, -5 + 0.4f, 0.01f);
    EXPECT_TRUE(receiver.m_active);
    EXPECT_EQ(triggers, (Triggers{{"r", true}}));
}

TEST_F(LaserTest, AReceiverWhoseBeamIsCutTurnsOff0Point2SecondsLaterRaisingFalseOnce) {
    auto& receiver = Build<ObjectLaserReceiver>("ObjectLaserReceiver", {0, 5},
                                                [](ObjectLaserReceiver& r) { r.m_key = "r"; });
    auto& laser = Projector({0, 0});
    Step(10);
    EXPECT_EQ(triggers, (Triggers{{"r", true}}));
    EXPECT_EQ(receiver.m_animation->animationName(), ObjectLaserReceiver::kAnimationOpen);

    GameObject& wall = scene().CreateObject("wall");
    wall.SetLayer(Layers::Ground);
    wall.transform().SetPosition({0, 2.5f, 0});
    wall.AddComponent<BoxCollider2D>().SetSize({2, 0.5f});
    Step();
    const float cut = Time::time();
    // The limit of one second ends the loop even if the second trigger does not come; the checks
    // below then fail.
    while (triggers.size() == 1 && Time::time() < cut + 1)
        Step();
    EXPECT_NEAR(Time::time() - cut, ObjectLaserReceiver::kHoldTime, 1.5f / 60);
    EXPECT_EQ(triggers, (Triggers{{"r", true}, {"r", false}}));
    EXPECT_EQ(receiver.m_animation->animationName(), ObjectLaserReceiver::kAnimationClose);
    Step(30);
    EXPECT_EQ(triggers.size(), 2u);
    // The wall is 0.5 high around y 2.5, so its lower edge, where the beam now ends, is at 2.25.
    EXPECT_NEAR(Beam(laser).back().y, 2.25f, 0.01f);
}

}  // namespace
}  // namespace bopli
