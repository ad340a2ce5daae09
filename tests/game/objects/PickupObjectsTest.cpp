/*
 * Tests the things a ball can collect or rescue: coins, stars, keys and the trapped ball. A test
 * builds a pickup from its prefab, runs a step so that it starts, moves the ball onto it and runs
 * another step so that the contact is noticed. It then checks the static counters in MainModel,
 * the recorded hub events, the sounds and the effect left behind. Keys go through two more stages,
 * being listed after their effect and later flying to a door, so their fixture also supplies a HUD
 * icon and records key and trigger events.
 */
#include <gtest/gtest.h>

#include "ObjectTestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GamePlayScene.h"
#include "game/objects/ObjectBall.h"
#include "game/objects/ObjectCoin.h"
#include "game/objects/ObjectKey.h"
#include "game/objects/ObjectKeySpecial.h"
#include "game/objects/ObjectStar.h"

namespace bopli {
namespace {

// Where the ball waits, clear of the pickups, so that nothing is collected before a test moves it.
constexpr Vector2 kPickupObjectsFar{30, 0};

class PickupTest : public test::ObjectTestWorld {
protected:
    // Recording starts before any pickup is built, so announcements made in a pickup's first step
    // are caught too.
    PickupTest() {
        Record(GameController::updatePointEvent, points);
        Record(GameController::updateTargetEvent, targets);
    }
    // Moves the ball onto the pickup and runs the step that collects it.
    void Touch(const Component& pickup) {
        // Most pickups are destroyed by this step, so a test that asks about the object afterwards
        // takes an ObjectRef beforehand instead of using the component.
        Move(ball, pickup.transform().position().xy());
        Step();
    }

    GameObject& ball = Ball(kPickupObjectsFar);
    std::vector<std::tuple<int>> points;
    std::vector<std::tuple<TargetType>> targets;
};

// The effect left where the collectible was, under its parent, and that it goes once played.
void ExpectEffectPlaysWhereCollected(Engine& engine, GameObject& level, const char* name,
                                     Vector2 at) {
    Transform* effect = level.transform().Find(name);
    ASSERT_TRUE(effect) << name;
    EXPECT_TRUE(effect->gameObject().activeInHierarchy());
    EXPECT_EQ(effect->position().xy(), at);
    ObjectRef ref = &effect->gameObject();
    // Longer than the effect plays, so by now it must have removed itself.
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(ref);
}

TEST_F(PickupTest, CoinAddsOneLevelCoinAndLeavesItsEffect) {
    auto& coin = Build<ObjectCoin>("ObjectCoin", {5, 1});
    ObjectRef coinObject = &coin.gameObject();
    Step();
    Touch(coin);
    EXPECT_EQ(MainModel::levelCoin, 1);
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_EAT_COIN), 1);
    EXPECT_FALSE(LastSound(GameConstant::AUDIO_EAT_COIN)->placed);
    EXPECT_FALSE(coinObject);
    ExpectEffectPlaysWhereCollected(engine, level, "effect-holder", {5, 1});
}

// The three coins share one spot and are entered in the same step: each counts, but they share one
// sound. After a pause of 0.1 s a further coin is heard again.
TEST_F(PickupTest, CoinsCollectedTogetherPlayTheCoinSoundOnce) {
    for (int i = 0; i < 3; ++i)
        Build<ObjectCoin>("ObjectCoin", {5, 1});
    Step();
    Move(ball, {5, 1});
    Step();
    EXPECT_EQ(MainModel::levelCoin, 3);
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_EAT_COIN), 1);
    engine.RunSeconds(0.1f);
    Build<ObjectCoin>("ObjectCoin", {5, 1});
    // The ball still lies at (5, 1), so the new coin is collected without another move.
    Step();
    EXPECT_EQ(MainModel::levelCoin, 4);
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_EAT_COIN), 2);
}

TEST_F(PickupTest, MagnetDrawsTheCoinATenthOfTheWayEachFrameUntilTheBallHasIt) {
    GameObject& magnet = scene().CreateObject("magnet", &ball);
    magnet.SetTag(GameConstant::TAG_MAGNET);
    auto& area = magnet.AddComponent<CircleCollider2D>();
    area.SetRadius(3);
    area.SetIsTrigger(true);
    Move(ball, {0, 0});
    // At 2.8 the coin is inside the magnet's radius of 3 but well clear of the ball's 0.5, so the
    // first step only catches it and does not collect it.
    auto& coin = Build<ObjectCoin>("ObjectCoin", {2.8f, 0});
    ObjectRef coinObject = &coin.gameObject();
    Step();
    ASSERT_EQ(coin.m_target.get(), &magnet);
    const test::PlayedSound* sound = LastSound(GameConstant::AUDIO_MAGNET);
    ASSERT_TRUE(sound);
    EXPECT_FLOAT_EQ(sound->distance, 5);
    // The sound is placed at the ball, not at the coin.
    EXPECT_EQ(sound->position, (Vector2{0, 0}));

    const float before = coin.transform().position().x;
    Step();
    // The ball is at x 0, so the coin's x is the distance left and each frame keeps nine tenths of
    // it: 2.8 would become 2.52.
    EXPECT_NEAR(coin.transform().position().x, before * 0.9f, 1e-5f);
    // From 2.8, 17 frames bring the coin's centre to about 0.47, inside the ball's radius, so 30
    // is a generous bound. The reference is checked each time because the coin goes when
    // collected.
    for (int i = 0; i < 30 && coinObject; ++i)
        Step();
    EXPECT_FALSE(coinObject);
    EXPECT_EQ(MainModel::levelCoin, 1);
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_MAGNET), 1);
}

TEST_F(PickupTest, HiddenCoinKeepsItsStateAndCanBeCollectedOnceShown) {
    auto& coin = Build<ObjectCoin>("ObjectCoin", {5, 1});
    Step();
    GameController::ActiveCoin(false);
    Touch(coin);
    Step();
    EXPECT_EQ(MainModel::levelCoin, 0);
    GameController::ActiveCoin(true);
    // The ball has not moved since Touch, so showing the coin under it is enough to collect it.
    Step();
    EXPECT_EQ(MainModel::levelCoin, 1);
}

TEST_F(PickupTest, StarAnnouncesTheTargetAndCountsOnePoint) {
    MainModel::remainPoint = 3;
    auto& star = Build<ObjectStar>("ObjectStar", {2, 2});
    EXPECT_TRUE(star.gameObject().CompareTag(GameConstant::TAG_STAR));
    Step();
    EXPECT_EQ(targets, (std::vector<std::tuple<TargetType>>{{TargetType::Star}}));
    Touch(star);
    // The event carries the points that remain, 3 - 1 = 2, not the points gained.
    EXPECT_EQ(points, (std::vector<std::tuple<int>>{{2}}));
    const test::PlayedSound* sound = LastSound(GameConstant::AUDIO_EAT_ITEM);
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->placed);
    ExpectEffectPlaysWhereCollected(engine, level, "effect", {2, 2});
}

TEST_F(PickupTest, TreasureKeyAnnouncesAStarTargetAndCountsForTheChest) {
    std::vector<std::tuple<int>> treasure;
    Record(GameController::updateTreasureKeyEvent, treasure);
    auto& key = Build<ObjectKeySpecial>("ObjectKeySpecial", {2, 2});
    Step();
    EXPECT_EQ(targets, (std::vector<std::tuple<TargetType>>{{TargetType::Star}}));
    Touch(key);
    EXPECT_EQ(MainModel::levelTreasureKeys, 1);
    EXPECT_EQ(treasure, (std::vector<std::tuple<int>>{{1}}));
    // Although announced as a star, this key does not lower the remaining points.
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_EAT_ITEM), 1);
}

// Every guarded pickup reports once, however often the ball's collider enters it before it
// goes (at the end of the frame; the door key stays, hidden).
TEST_F(PickupTest, SecondEntriesAreIgnoredByTheGuards) {
    struct Case {
        const char* className;
        // How often the pickup has counted, read from the state it changes; for remainPoint, 10 -
        // 9 gives 1.
        std::function<int()> reports;
    };
    MainModel::remainPoint = 10;
    const Case cases[] = {
        {"ObjectCoin", [] { return MainModel::levelCoin; }},
        {"ObjectStar", [] { return 10 - MainModel::remainPoint; }},
        {"ObjectKeySpecial", [] { return MainModel::levelTreasureKeys; }},
        {"ObjectSavePoint", [] { return MainModel::savePoint ? 1 : 0; }},
        {"ObjectBall", [] { return 10 - MainModel::remainPoint; }},
        {"ObjectKey", [] { return static_cast<int>(MainModel::keys.size()); }},
    };
    Collider2D& ballCollider = *ball.GetComponent<Collider2D>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // Both the star and the trapped ball lower this count; without a fresh 10 the later one
        // would also show the earlier one's point.
        MainModel::remainPoint = 10;
        // Ten units above the waiting ball, so physics adds no entry of its own to the two direct
        // calls.
        Component& pickup = Build(c.className, kPickupObjectsFar + Vector2{0, 10});
        Step();
        pickup.OnTriggerEnter2D(ballCollider);
        pickup.OnTriggerEnter2D(ballCollider);
        engine.RunSeconds(0.6f);  // the key is listed once its effect has played
        EXPECT_EQ(c.reports(), 1);
    }
}

class KeyTest : public PickupTest {
protected:
    KeyTest() {
        Record(GameController::keyPickupEvent, pickups);
        Record(GameController::triggerEvent, triggers);
        // A static pointer to this fixture's icon, cleared in the destructor so that it does not
        // outlive the scene. The unusual position and rotation let a test recognise a key that
        // starts its flight from here.
        GamePlayScene::keyTarget = &hudIcon;
        hudIcon.transform().SetPosition({-5, 8, 0});
        hudIcon.transform().SetRotation(30);
    }
    ~KeyTest() override { GamePlayScene::keyTarget = {}; }

    ObjectKey& Key(const std::string& name, Vector2 at) {
        // The name is set before the key wakes, and is captured by value.
        return Build<ObjectKey>("ObjectKey", at, [name](ObjectKey& key) { key.m_key = name; });
    }

    GameObject& hudIcon = scene().CreateObject("hud-key");
    std::vector<std::tuple<int>> pickups;
    std::vector<std::tuple<std::string, bool>> triggers;
};

TEST_F(KeyTest, PickupHidesTheKeyAndListsItOnceItsEffectHasPlayed) {
    ObjectKey& key = Key("gold", {3, 1});
    Step();
    Touch(key);
    EXPECT_FALSE(key.gameObject().activeSelf());
    EXPECT_TRUE(key.m_stop);
    const test::PlayedSound* sound = LastSound(GameConstant::AUDIO_EAT_ITEM);
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->placed);
    EXPECT_FLOAT_EQ(sound->distance, 5);
    // Being picked up and being held are separate: the key is hidden at once but joins the list
    // only when its effect ends, so a door cannot use it in between.
    EXPECT_TRUE(MainModel::keys.empty());
    engine.RunSeconds(0.6f);
    EXPECT_EQ(MainModel::keys, std::vector<std::string>{"gold"});
    EXPECT_EQ(pickups, (std::vector<std::tuple<int>>{{1}}));
    EXPECT_FALSE(level.transform().Find("effect"));
}

TEST_F(KeyTest, DoorRequestFliesTheKeyFromTheHudToTheDoorWhichItOpens) {
    ObjectKey& key = Key("gold", {3, 1});
    ObjectRef keyObject = &key.gameObject();
    Step();
    Touch(key);
    engine.RunSeconds(0.6f);
    // Drops the count of 1 sent by the pickup, so that only what the door request raises is
    // compared below.
    pickups.clear();

    GameController::ActiveKey("gold", {10, 2});
    EXPECT_TRUE(key.m_active);
    EXPECT_TRUE(key.gameObject().activeSelf());
    EXPECT_EQ(key.transform().position().xy(), (Vector2{-5, 8}));
    EXPECT_FLOAT_EQ(key.transform().rotation(), 30);
    // The key leaves the list as soon as the request is made, before it reaches the door.
    EXPECT_TRUE(MainModel::keys.empty());
    EXPECT_EQ(pickups, (std::vector<std::tuple<int>>{{0}}));
    // Brackets the flight: still on its way after 0.4 s, arrived and destroyed by 0.6 s.
    engine.RunSeconds(0.4f);
    EXPECT_TRUE(triggers.empty());
    engine.RunSeconds(0.2f);
    EXPECT_EQ(triggers, (std::vector<std::tuple<std::string, bool>>{{"gold", true}}));
    EXPECT_FALSE(keyObject);
}

TEST_F(KeyTest, EveryMatchingKeyAnswersARequestOnceAndOnlyWhileTheKeyIsHeld) {
    ObjectKey& picked = Key("gold", {3, 1});
    ObjectKey& twin = Key("gold", {6, 1});
    ObjectKey& other = Key("red", {9, 1});
    Step();
    GameController::ActiveKey("gold", {10, 2});  // not held yet: no request
    EXPECT_FALSE(picked.m_active);

    Touch(picked);
    engine.RunSeconds(0.6f);
    GameController::ActiveKey("gold", {10, 2});
    EXPECT_TRUE(picked.m_active);
    // Matching goes by name alone, so the twin flies as well although the ball never touched it.
    EXPECT_TRUE(twin.m_active);
    EXPECT_FALSE(other.m_active);
    // Raised directly because ActiveKey passes on requests only for a held key, and gold has just
    // left the list. This reaches the keys' own guard; a second answer would add to the two
    // triggers expected below.
    GameController::keyActiveEvent.Raise("gold", Vector2{0, 0});  // already flying: ignored
    engine.RunSeconds(0.6f);
    EXPECT_EQ(triggers,
              (std::vector<std::tuple<std::string, bool>>{{"gold", true}, {"gold", true}}));
    EXPECT_FALSE(other.m_active);
}

class TrappedBallTest : public PickupTest {
protected:
    // Built after the base fixture has started recording, and started by the first Step of a test.
    ObjectBall& trap = Build<ObjectBall>("ObjectBall", {4, 0});
};

TEST_F(TrappedBallTest, CallsForHelpAtStartAndAfterEveryLoop) {
    Step();
    EXPECT_EQ(targets, (std::vector<std::tuple<TargetType>>{{TargetType::Ball}}));
    EXPECT_TRUE(trap.gameObject().CompareTag(GameConstant::TAG_STAR));
    EXPECT_EQ(trap.m_animation->animationName(), "help");
    // Has to stop the test on failure, since the next lines dereference LastSound.
    ASSERT_EQ(CountSounds(GameConstant::AUDIO_BALL_HELP), 1);
    EXPECT_FLOAT_EQ(LastSound(GameConstant::AUDIO_BALL_HELP)->distance, 10);
    EXPECT_EQ(LastSound(GameConstant::AUDIO_BALL_HELP)->position, (Vector2{4, 0}));
    engine.RunSeconds(3.1f);  // two loops of 1.5 s
    // One call at the start and one at the end of each loop, at 1.5 s and 3 s, make 3; the next
    // would come at 4.5 s.
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_BALL_HELP), 3);
}

TEST_F(TrappedBallTest, AnyColliderRescuesItOnceAndItGoesAfterTheHit) {
    MainModel::remainPoint = 1;
    Step();
    GameObject& box = Ball({4, 3});
    // Ball() tags its object as the player; the new tag shows that the rescue does not depend on
    // it.
    box.SetTag(GameConstant::TAG_OBJECT_BOX);
    Move(box, {4, 0.6f});
    Step();
    EXPECT_TRUE(trap.m_dead);
    EXPECT_EQ(points, (std::vector<std::tuple<int>>{{0}}));
    EXPECT_FALSE(trap.m_body->gameObject().activeSelf());
    EXPECT_FALSE(trap.m_top->enabled());
    ASSERT_NE(trap.m_effector, nullptr);  // the top's one-way platform
    EXPECT_FALSE(trap.m_effector->enabled());
    EXPECT_EQ(trap.m_animation->animationName(), "hit");
    EXPECT_FLOAT_EQ(LastSound(GameConstant::AUDIO_OBJECT_SAVE_BALL)->distance, 5);

    // The trap is already dead, so the player's ball entering it must not report a second point.
    Move(ball, {4, 0});
    Step();
    EXPECT_EQ(points.size(), 1u);
    ObjectRef object = &trap.gameObject();
    // The trap outlives the rescue by roughly 3.4 to 3.6 s: still there at the first check, gone
    // at the second.
    engine.RunSeconds(3.4f);
    EXPECT_TRUE(object);
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace bopli
