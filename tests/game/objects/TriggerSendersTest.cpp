/*
 * Checks which events levers and pressure plates raise, and when. The fixture records each trigger
 * event as a key and a state, in order, while the tests move a ball or a box, or turn a lever's
 * arm directly, and compare the list. A lever raises its keys only while it is the master, a role
 * it gets from the ball's touch and loses when a lever of another group is touched. A plate raises
 * one event when it is first loaded and one when the last body has left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ObjectTestWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/objects/ObjectSwitch.h"
#include "game/objects/ObjectSwitchPress.h"

namespace bopli {
namespace {

using Triggers = std::vector<std::tuple<std::string, bool>>;

// The ball and the list are members, so both exist before the constructor body starts recording,
// and recording runs before a test builds its first object.
class TriggerSendersTest : public test::ObjectTestWorld {
protected:
    TriggerSendersTest() { Record(GameController::triggerEvent, triggers); }

    // The lambda refers to this function's parameters and moves from them, so it has to run before
    // Lever returns.
    ObjectSwitch& Lever(Vector2 at, std::vector<std::string> keys, std::string syncKey) {
        return Build<ObjectSwitch>("ObjectSwitch", at, [&](ObjectSwitch& lever) {
            lever.m_keys = std::move(keys);
            lever.m_syncKey = std::move(syncKey);
        });
    }
    // Sets the arm's angle at once, without a body pushing it.
    static void Turn(ObjectSwitch& lever, float degrees) {
        lever.m_switchJoin->transform().SetLocalRotation(degrees);
    }
    // The arm's angle, 0 to 360.
    static float Angle(const ObjectSwitch& lever) {
        // fmod keeps the sign of its input, so an arm at -40 gives -40 here and is returned as
        // 320.
        const float z = std::fmod(lever.m_switchJoin->transform().localRotation(), 360.0f);
        return z < 0 ? z + 360 : z;
    }
    // A pushable box, as the pushable boxes of the levels are tagged.
    GameObject& Box(Vector2 position) {
        GameObject& box = scene().CreateObject("box");
        box.SetTag(GameConstant::TAG_OBJECT_BOX);
        box.SetLayer(Layers::Physic);
        box.transform().SetPosition({position.x, position.y, 0});
        box.AddComponent<BoxCollider2D>().SetSize({1, 1});
        box.AddComponent<Rigidbody2D>();
        return box;
    }

    // Parked far to the left, so that it touches no lever or plate until a test moves it.
    GameObject& ball = Ball({-20, 0});
    Triggers triggers;
};

TEST_F(TriggerSendersTest, OnlyTheMasterLeverRaisesItsKeysInOrderOncePerFlipAndTheOthersFollow) {
    ObjectSwitch& first = Lever({0, 0}, {"door", "lift"}, "group-a");
    ObjectSwitch& twin = Lever({6, 0}, {"twin-key"}, "group-a");
    ObjectSwitch& other = Lever({12, 0}, {"other"}, "group-b");
    Step();
    EXPECT_FLOAT_EQ(Angle(first), 320);

    Move(ball, {0, 1});  // touches the first lever: it becomes the master
    Step();
    EXPECT_TRUE(first.m_master);
    EXPECT_FALSE(twin.m_master);
    // The ball leaves before the arm is turned: the master role outlasts the touch.
    Move(ball, {-20, 0});
    Turn(first, 30);
    Step(3);
    EXPECT_TRUE(first.m_on);
    // Three steps with the arm over still give one event per key. The twin turns on as well, but
    // its own key is not raised.
    EXPECT_EQ(triggers, (Triggers{{"door", true}, {"lift", true}}));
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_OBJECT_SWITCH), 2);
    EXPECT_NEAR(Angle(twin), Angle(first), 3);  // copies the master's arm
    EXPECT_TRUE(twin.m_on);
    EXPECT_FALSE(other.m_on);

    Turn(first, 320);
    Step(3);
    EXPECT_EQ(triggers,
              (Triggers{{"door", true}, {"lift", true}, {"door", false}, {"lift", false}}));

    Move(ball, {12, 1});  // another group's lever takes the master role away
    Step();
    Move(ball, {-20, 0});
    EXPECT_FALSE(first.m_master);
    // Cleared so that the last check sees only what this flip raises. The lever still switches on,
    // but no longer being the master it stays silent.
    triggers.clear();
    Turn(first, 30);
    Step(3);
    EXPECT_TRUE(first.m_on);
    EXPECT_TRUE(triggers.empty());
}

TEST_F(TriggerSendersTest, AnArmPushedByABoxBeforeAnyTouchRaisesNothing) {
    ObjectSwitch& lever = Lever({0, 0}, {"door"}, "group-a");
    GameObject& box = Box({4, 0.95f});  // level with the knob, to its right
    auto* body = box.GetComponent<Rigidbody2D>();
    // The large mass keeps the box moving when it meets the arm.
    body->SetMass(300);
    body->SetVelocity({-4, 0});
    Step(60);
    // The arm rests at 320, so an angle below 45 means that it has swung through 0 to the other
    // side.
    EXPECT_LT(Angle(lever), 45);  // pushed over
    EXPECT_TRUE(lever.m_on);
    EXPECT_TRUE(triggers.empty());
}

TEST_F(TriggerSendersTest, APlateUnderABoxAndTheBallStaysDownUntilBothHaveLeft) {
    auto& plate = Build<ObjectSwitchPress>("ObjectSwitchPress", {0, 0},
                                           [](ObjectSwitchPress& p) { p.m_key = "plate"; });
    GameObject& box = Box({-20, 5});
    Step();
    const float rest = plate.m_button->transform().localPosition().y;
    const Vector2 onPlate{0, 0.6f};
    Move(ball, onPlate);
    Step(30);
    EXPECT_EQ(triggers, (Triggers{{"plate", true}}));
    EXPECT_FLOAT_EQ(plate.m_button->transform().localPosition().y, 0);  // sunk
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_OBJECT_SWITCH_PRESS), 1);

    // The box has to arrive, and a step has to run, before the ball goes. Otherwise the plate
    // would be empty for a moment and raise its false event early.
    Move(box, {0.3f, 0.6f});
    Step();
    Move(ball, {-20, 0});
    Step(30);
    EXPECT_EQ(triggers.size(), 1u);
    EXPECT_TRUE(plate.m_on);

    Move(box, {-20, 5});
    Step(30);
    EXPECT_EQ(triggers, (Triggers{{"plate", true}, {"plate", false}}));
    EXPECT_FLOAT_EQ(plate.m_button->transform().localPosition().y, rest);
    // The count is still 1, so the release makes no press sound.
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_OBJECT_SWITCH_PRESS), 1);
}

}  // namespace
}  // namespace bopli
