/*
 * Checks how doors, key doors, elevators and mirrors answer the events raised by
 * GameController::DoTrigger. A test builds one object with its key, runs a step to get it going,
 * raises events and then reads the local position or angle of the moving part after a stretch of
 * engine time. Doors and mirrors flip on each event that carries their key, a key door opens once
 * and stays open, and an elevator compares the event's state with its own. Waiting times sit just
 * short of or just past the end of a run, so a wrong speed or duration shows up as a part that is
 * too early or too late.
 */
#include <gtest/gtest.h>

#include "ObjectTestWorld.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/objects/ObjectDoor.h"
#include "game/objects/ObjectDoorKey.h"
#include "game/objects/ObjectElevator.h"
#include "game/objects/ObjectMirror.h"

namespace bopli {
namespace {

// Positions are read relative to the parent, so the expected heights do not depend on where the
// object was built: a closed door reads 0 although it stands at y 2.
class TriggerListenersTest : public test::ObjectTestWorld {
protected:
    static float LocalY(const GameObject* part) { return part->transform().localPosition().y; }
    void Seconds(float s) { engine.RunSeconds(s); }
};

TEST_F(TriggerListenersTest, ADoorTogglesOnEveryEventAndAReversalTakesTheFullTime) {
    auto& door = Build<ObjectDoor>("ObjectDoor", {0, 2}, [](ObjectDoor& d) { d.m_key = "k"; });
    Step();
    // The foreign key has to be ignored. If it toggled the door too, the second event would toggle
    // it back and m_state would be false below.
    GameController::DoTrigger("other", true);
    GameController::DoTrigger("k", false);  // the state is not looked at
    EXPECT_TRUE(door.m_state);
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_OBJECT_DOOR_SWITCH), 1);
    EXPECT_TRUE(LastSound(GameConstant::AUDIO_OBJECT_DOOR_SWITCH)->loop);
    Seconds(0.5f);
    const float halfWay = LocalY(door.m_door);
    EXPECT_GT(halfWay, 0.5f);
    EXPECT_LT(halfWay, door.m_distance);
    EXPECT_TRUE(door.m_collider->enabled());  // blocks until fully open

    // The run back covers only half the distance but takes as long as a whole one. At the opening
    // speed the door would be shut again after about 0.5 s; here it is still moving at 0.9 s and
    // has arrived by 1.05 s.
    GameController::DoTrigger("k", true);  // back from half-way, over the full m_time
    EXPECT_FALSE(door.m_state);
    Seconds(0.9f);
    EXPECT_GT(LocalY(door.m_door), 0.001f);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(LocalY(door.m_door), 0);
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_OBJECT_DOOR_SWITCH), 1);        // one loop, both ways
    EXPECT_FALSE(LastSound(GameConstant::AUDIO_OBJECT_DOOR_SWITCH)->object);  // ended

    GameController::DoTrigger("k", true);
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(LocalY(door.m_door), door.m_distance);
    EXPECT_FALSE(door.m_collider->enabled());
    // No time passes between this event and the check, so the collider has to be switched on while
    // the event is handled, not in a later frame.
    GameController::DoTrigger("k", true);
    EXPECT_TRUE(door.m_collider->enabled());  // blocks at once when closing
}

TEST_F(TriggerListenersTest, ADoorThatStartsOpenIsPlacedOpenAndClosesOnItsFirstEvent) {
    auto& door = Build<ObjectDoor>("ObjectDoor", {0, 2}, [](ObjectDoor& d) {
        d.m_key = "k";
        d.m_isOpen = true;
    });
    Step();
    EXPECT_FLOAT_EQ(LocalY(door.m_door), door.m_distance);
    // A true event closes this door, because it toggles from the open state it started in.
    GameController::DoTrigger("k", true);
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(LocalY(door.m_door), 0);
}

TEST_F(TriggerListenersTest, AKeyDoorAsksForItsKeyOnceAndOpensForGoodEvenOnAFalseEvent) {
    std::vector<std::tuple<std::string, Vector2>> asked;
    Record(GameController::keyActiveEvent, asked);
    auto& door =
        Build<ObjectDoorKey>("ObjectDoorKey", {0, 2}, [](ObjectDoorKey& d) { d.m_key = "gold"; });
    // The ball is placed left of the door, whose centre is at x 0, and stays there while the key
    // is picked up. The door must therefore notice a new key during a contact that has already
    // begun.
    GameObject& ball = Ball({-1.2f, 2});  // inside its trigger
    Step(3);
    EXPECT_TRUE(asked.empty());  // the ball holds no key yet
    GameController::PickupKey("gold");
    Step(3);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::get<0>(asked[0]), "gold");
    // The event carries the door's position, not the ball's.
    EXPECT_EQ(std::get<1>(asked[0]), (Vector2{0, 2}));
    // Leaving the trigger and coming back must not ask a second time.
    Move(ball, {-10, 2});
    Step();
    Move(ball, {-1.2f, 2});
    Step(3);
    EXPECT_EQ(asked.size(), 1u);

    GameController::DoTrigger("gold", false);
    EXPECT_TRUE(door.m_stop);
    // The two halves slide apart by the same distance, one up and one down, and are fully open
    // within 0.55 s.
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(LocalY(door.m_top), ObjectDoorKey::kOpenY);
    EXPECT_FLOAT_EQ(LocalY(door.m_bot), -ObjectDoorKey::kOpenY);
    EXPECT_FALSE(door.m_topCollider->enabled());
    EXPECT_FALSE(door.m_botCollider->enabled());
    EXPECT_FALSE(door.m_collider->enabled());
    GameController::DoTrigger("gold", true);  // a key door never closes
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(LocalY(door.m_top), ObjectDoorKey::kOpenY);
}

TEST_F(TriggerListenersTest, AnElevatorActsOnANewStateOnlyAndKeepsItsSpeedWhenReversed) {
    auto& elevator = Build<ObjectElevator>("ObjectElevator", {0, 0}, [](ObjectElevator& e) {
        e.m_key = "lift";
        // A run of 3 in 4 seconds gives the 0.75 per second on which the numbers below rest.
        e.m_time = 4;
        e.m_height = 4.1f;  // a run of 3
    });
    Step();
    const float bottom = ObjectElevator::MIN_Y, top = elevator.GetTopPos().y;
    EXPECT_FLOAT_EQ(LocalY(elevator.m_floor), bottom);
    GameController::DoTrigger("lift", false);  // already its state
    Seconds(1);
    EXPECT_FLOAT_EQ(LocalY(elevator.m_floor), bottom);

    GameController::DoTrigger("lift", true);
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_OBJECT_ELEVATOR), 1);
    Seconds(2);
    // Restarting the 4-second run from here would spread the remaining 1.5 over 4 s, about 0.19 in
    // the next half second. The 0.375 expected below shows that the speed is kept.
    GameController::DoTrigger("lift", true);  // asked again: goes on as it was
    const float halfWay = LocalY(elevator.m_floor);
    EXPECT_NEAR(halfWay, bottom + 1.5f, 0.05f);  // 0.75 per second
    Seconds(0.5f);
    EXPECT_NEAR(LocalY(elevator.m_floor), halfWay + 0.375f, 0.03f);

    GameController::DoTrigger("lift", false);  // 1.875 to go back at 0.75 per second: 2.5 s
    Seconds(1);
    EXPECT_NEAR(LocalY(elevator.m_floor), halfWay + 0.375f - 0.75f, 0.03f);
    // After 2.4 s the floor has come down 1.8 of the 1.875, so it is still just above the bottom.
    // The next 0.15 s passes the 2.5 s mark and it must rest exactly on MIN_Y.
    Seconds(1.4f);
    EXPECT_GT(LocalY(elevator.m_floor), bottom);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(LocalY(elevator.m_floor), bottom);
    // The repeated event and the reversal started no second sound, and the one loop has ended with
    // the ride.
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_OBJECT_ELEVATOR), 1);
    EXPECT_FALSE(LastSound(GameConstant::AUDIO_OBJECT_ELEVATOR)->object);
    EXPECT_LT(top, elevator.m_height);
}

// With m_topToBot the off state means the top, so a true event sends the floor down. Time and
// height keep their defaults, and the run has to fit into 4.1 s.
TEST_F(TriggerListenersTest, ATopToBottomElevatorWaitsAtTheTopAndComesDownWhenOn) {
    auto& elevator = Build<ObjectElevator>("ObjectElevator", {0, 0}, [](ObjectElevator& e) {
        e.m_key = "lift";
        e.m_topToBot = true;
    });
    Step();
    EXPECT_FLOAT_EQ(LocalY(elevator.m_floor), elevator.GetTopPos().y);
    GameController::DoTrigger("lift", true);
    Seconds(4.1f);
    EXPECT_FLOAT_EQ(LocalY(elevator.m_floor), ObjectElevator::MIN_Y);
}

// Parameter: the mirror loops.
class MirrorTest : public TriggerListenersTest, public ::testing::WithParamInterface<bool> {};

// From 10 to 100 degrees at 90 per second takes one second, so half a second ends at 55. A second
// event pauses a looping mirror but sends the other kind back: 0.25 s later that one is at 55 -
// 22.5 = 32.5.
TEST_P(MirrorTest, TogglesOnEveryEvent) {
    const bool loop = GetParam();
    auto& mirror = Build<ObjectMirror>("ObjectMirror", {0, 0}, [loop](ObjectMirror& m) {
        m.m_key = "m";
        m.m_startAngle = 10;
        m.m_maxAngle = 100;
        m.m_rotateSpeed = 90;  // one second
        m.m_loop = loop;
    });
    const auto angle = [&] { return mirror.m_mirror->transform().localRotation(); };
    Step();
    EXPECT_FLOAT_EQ(angle(), 10);
    GameController::DoTrigger("m", false);
    Seconds(0.5f);
    EXPECT_NEAR(angle(), 55, 2);
    GameController::DoTrigger("m", false);
    Seconds(0.25f);
    if (loop) {
        EXPECT_NEAR(angle(), 55, 2);  // paused
        // The next event resumes the paused turn: 45 degrees up to 100 take half a second, and the
        // other half second brings it back to 55.
        GameController::DoTrigger("m", true);
        Seconds(1);  // on to 100 and back half-way
        EXPECT_NEAR(angle(), 55, 3);
    } else {
        EXPECT_NEAR(angle(), 32.5f, 2);  // turning back
        // Only 22.5 degrees are left, a quarter of a second. The rest of the time shows that the
        // mirror stops at its start angle.
        Seconds(1);
        EXPECT_NEAR(angle(), 10, 0.01f);
    }
}

// Bool() runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(Loop, MirrorTest, ::testing::Bool());

}  // namespace
}  // namespace bopli
