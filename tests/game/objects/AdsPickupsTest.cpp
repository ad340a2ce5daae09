/*
 * Drives the advert and free pickups by carrying a ball into their trigger, stepping the world,
 * and then reading the running totals, raised events and log lines. Totals, events and the log
 * sink are global, so the fixture hooks them up per test and takes the sink down again. With no
 * advert provider installed a request ends in a notice and a log line; tests that need a video
 * install a scripted provider before the ball enters. The last test skips the fixture and calls
 * the manager directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectTestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Analytics.h"
#include "game/objects/ObjectAds.h"
#include "game/objects/ObjectAdsFree.h"
#include "game/objects/ObjectAdsSkin.h"
#include "game/services/AdsManager.h"
#include "support/ScriptedAds.h"

namespace bopli {
namespace {

// 26 units from kPickup, so a ball parked here does not touch a pickup built there.
constexpr Vector2 kFar{30, 0};
constexpr Vector2 kPickup{4, 0};

class AdsPickupTest : public test::ObjectTestWorld {
protected:
    AdsPickupTest() {
        Record(MainController::noVideoRewardEvent, notices);
        // The line is a view, so it is copied into a string that outlives the call.
        Log::SetSink([this](LogLevel, std::string_view line) { logs.emplace_back(line); });
    }
    // The sink holds this fixture's pointer, so it must go before the logs member is destroyed.
    ~AdsPickupTest() override { Log::SetSink({}); }

    // Takes the ball into the pickup and out again.
    void EnterAndLeave() {
        // Each move needs its own step for the physics to notice it. Without the second step the
        // ball would not be seen outside, and a second call would not count as a new entry.
        Move(ball, kPickup);
        Step();
        Move(ball, kFar);
        Step();
    }
    int NoVideoLogs() const {
        int n = 0;
        for (const std::string& line : logs)
            n += line == "=========ADS:: no rewarded video available" ? 1 : 0;
        return n;
    }

    GameObject& ball = Ball(kFar);
    // The event carries no arguments, so its records are empty tuples and the count is what
    // matters.
    std::vector<std::tuple<>> notices;
    std::vector<std::string> logs;
};

TEST_F(AdsPickupTest, WithoutAVideoEveryEntryTellsThePlayerAndThePickupStays) {
    for (ObjectAds::Type type :
         {ObjectAds::Type::Heart, ObjectAds::Type::Coin, ObjectAds::Type::Magnet}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Cleared for each type, so the expected count of 2 belongs to that type alone.
        notices.clear();
        logs.clear();
        auto& pickup = Build<ObjectAds>("ObjectAds", kPickup, [type](ObjectAds& ads) {
            ads.m_spriteType = type;
            ads.m_quantity = 3;
        });
        // The handle turns false once the object is destroyed, which lets the test check survival
        // without touching a dead object.
        ObjectRef object = &pickup.gameObject();
        EnterAndLeave();
        EnterAndLeave();
        EXPECT_EQ(notices.size(), 2u);
        EXPECT_EQ(NoVideoLogs(), 2);
        EXPECT_TRUE(object);
        // The next type is built on the same spot. A leftover pickup would be entered as well and
        // double its counts.
        GameObject::Destroy(object.get());
        Step();
    }
    // Six entries have been made by now, and none of them granted anything.
    EXPECT_EQ(MainModel::totalHeart, 0);
    EXPECT_EQ(MainModel::levelCoin, 0);
}

TEST_F(AdsPickupTest, AdvertLabelShowsTheRawQuantityOrNothing) {
    struct Case {
        ObjectAds::Type type;
        int quantity;
        const char* label;
    };
    // An advert coin shows its quantity as it is, 3 as "+3", while a free coin pickup shows 3 as
    // "+15". Zero gives an empty label, not "+0".
    for (Case c : {Case{ObjectAds::Type::Coin, 3, "+3"}, Case{ObjectAds::Type::Heart, 0, ""},
                   Case{ObjectAds::Type::Magnet, 1, "+1"}}) {
        auto& pickup = Build<ObjectAds>("ObjectAds", kFar, [c](ObjectAds& ads) {
            ads.m_spriteType = c.type;
            ads.m_quantity = c.quantity;
        });
        Step();
        EXPECT_EQ(pickup.m_text->text, c.label);
    }
}

TEST_F(AdsPickupTest, AdvertPictureFollowsTheType) {
    auto heart = std::make_shared<Sprite>();
    auto magnet = std::make_shared<Sprite>();
    auto& pickup = Build<ObjectAds>("ObjectAds", kFar, [&](ObjectAds& ads) {
        ads.m_spriteType = ObjectAds::Type::Magnet;
        // Sprites are picked by type, with Magnet taking the third. The middle one is a separate
        // object, so a wrong slot fails the pointer comparison.
        ads.m_sprites = {heart, std::make_shared<Sprite>(), magnet};
    });
    Step();
    EXPECT_EQ(pickup.m_sprite->sprite, magnet);
}

TEST_F(AdsPickupTest, TrialSkinShowsItsSkinAndAsksForTheAdvertOnEveryEntry) {
    auto& pickup = Build<ObjectAdsSkin>("ObjectAdsSkin", kPickup,
                                        [](ObjectAdsSkin& p) { p.m_skin = SkinType::Skin_37; });
    Step();
    EXPECT_EQ(pickup.m_animation->skinName(), "37");
    EnterAndLeave();
    EnterAndLeave();
    EXPECT_EQ(notices.size(), 2u);
    // Asking without getting a video leaves the skin as it was; a watched one changes it to 37, as
    // tested further down.
    EXPECT_EQ(MainModel::currentSkin, 24);
}

TEST_F(AdsPickupTest, FreePickupGrantsAtOnceAndGoes) {
    std::vector<std::tuple<>> magnets;
    Record(GameController::activeMagnetEvent, magnets);
    struct Case {
        ObjectAdsFree::Type type;
        int quantity;
        const char* label;
        const char* skin;
        // Running totals after the row, not the row's own gain, because the model is not reset
        // between rows.
        int hearts, coins, magnets;
    };
    // A coin's label is five times its quantity (3 gives "+15") but the level gains the plain 3.
    // The label stops at "+0" for a heart of -1, while the total still goes from 2 to 1. A magnet
    // raises one event whatever its quantity and shows no text.
    const Case cases[] = {
        {ObjectAdsFree::Type::Coin, 3, "+15", "coin", 0, 3, 0},
        {ObjectAdsFree::Type::Coin, 0, "+0", "coin", 0, 3, 0},
        {ObjectAdsFree::Type::Heart, 2, "+2", "heart", 2, 3, 0},
        {ObjectAdsFree::Type::Heart, -1, "+0", "heart", 1, 3, 0},
        {ObjectAdsFree::Type::Magnet, 4, "", "magnet", 1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto& pickup = Build<ObjectAdsFree>("ObjectAdsFree", kPickup, [c](ObjectAdsFree& p) {
            p.m_spriteType = c.type;
            p.m_quantity = c.quantity;
        });
        ObjectRef object = &pickup.gameObject();
        // The ball is still far away, so label and skin can be read before the pickup is taken.
        Step();
        EXPECT_EQ(pickup.m_text->text, c.label);
        EXPECT_EQ(pickup.m_animation->skinName(), c.skin);
        EnterAndLeave();
        EXPECT_FALSE(object);
        EXPECT_EQ(MainModel::totalHeart, c.hearts);
        EXPECT_EQ(MainModel::levelCoin, c.coins);
        EXPECT_EQ(static_cast<int>(magnets.size()), c.magnets);
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(AdsPickupTest, AWatchedVideoGrantsThePickupsRewardOnceThenLogsAndRemovesIt) {
    std::vector<std::tuple<>> magnets;
    Record(GameController::activeMagnetEvent, magnets);
    std::vector<std::string> events;
    // The listener refers to locals of this test, so it has to be removed before they go out of
    // scope.
    const auto token = Analytics::loggedEvent.Add([&](const AnalyticsEvent& event) {
        // The follow-up runs after the reward: the reward is there when the event is logged.
        if (event.name != "ad_impression")
            events.push_back(event.name + " hearts=" + std::to_string(MainModel::totalHeart) +
                             " coins=" + std::to_string(MainModel::levelCoin) +
                             " magnets=" + std::to_string(magnets.size()));
    });
    test::InstallScriptedAds(engine);
    struct Case {
        ObjectAds::Type type;
        const char* event;
    };
    // The totals carry over from row to row: the coin row still reports the 3 hearts of the row
    // before. The magnet's quantity of 3 adds a single event.
    for (Case c :
         {Case{ObjectAds::Type::Heart, "WATCH_AD_INGAME_LIVE hearts=3 coins=0 magnets=0"},
          Case{ObjectAds::Type::Coin, "WATCH_AD_INGAME_COIN hearts=3 coins=3 magnets=0"},
          Case{ObjectAds::Type::Magnet, "WATCH_AD_INGAME_MAGNET hearts=3 coins=3 magnets=1"}}) {
        events.clear();
        auto& pickup = Build<ObjectAds>("ObjectAds", kPickup, [c](ObjectAds& ads) {
            ads.m_spriteType = c.type;
            ads.m_quantity = 3;
        });
        ObjectRef object = &pickup.gameObject();
        EnterAndLeave();
        Step(2);
        EXPECT_FALSE(object) << c.event;
        // The whole list is compared, so a second follow-up event would fail too.
        EXPECT_EQ(events, std::vector<std::string>{c.event});
    }
    auto& skin = Build<ObjectAdsSkin>("ObjectAdsSkin", kPickup,
                                      [](ObjectAdsSkin& p) { p.m_skin = SkinType::Skin_37; });
    ObjectRef object = &skin.gameObject();
    events.clear();
    EnterAndLeave();
    Step(2);
    EXPECT_EQ(MainModel::currentSkin, 37);
    EXPECT_FALSE(object);
    // Stops here on a wrong count, since the next lines index both entries.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].starts_with("WATCH_AD_TRY_SKIN")) << "the reward's own event first";
    EXPECT_TRUE(events[1].starts_with("WATCH_AD_INGAME_TRY_SKIN"));
    EXPECT_TRUE(notices.empty());
    Analytics::loggedEvent.Remove(token);
}

TEST_F(AdsPickupTest, AVideoClosedEarlyLeavesThePickupAndGrantsNothing) {
    test::InstallScriptedAds(engine, ScriptedAdProvider::Mode::CloseEarly);
    auto& pickup = Build<ObjectAds>("ObjectAds", kPickup, [](ObjectAds& ads) {
        ads.m_spriteType = ObjectAds::Type::Heart;
        ads.m_quantity = 2;
    });
    ObjectRef object = &pickup.gameObject();
    EnterAndLeave();
    Step(2);
    EXPECT_TRUE(object);
    // A finished video would have given 2 hearts.
    EXPECT_EQ(MainModel::totalHeart, 0);
}

TEST(AdsWithoutManagerTest, NoVideoRunsNeitherRewardNorFollowUp) {
    std::vector<std::string> logs;
    Log::SetSink([&logs](LogLevel, std::string_view line) { logs.emplace_back(line); });
    int notices = 0;
    auto token = MainController::noVideoRewardEvent.Add([&notices] { ++notices; });
    bool followedUp = false;
    AdsManager::ShowVideoReward(GameConstant::ADS_GAME_COIN, std::map<std::string, int>{{"a", 1}},
                                [&followedUp] { followedUp = true; });
    // The follow-up is empty here, so the path without a video has to cope with having none to
    // call.
    AdsManager::ShowVideoReward(GameConstant::ADS_SKIP_LEVEL, {}, {});
    MainController::noVideoRewardEvent.Remove(token);
    Log::SetSink({});
    EXPECT_EQ(notices, 2);
    EXPECT_FALSE(followedUp);
    EXPECT_EQ(logs, (std::vector<std::string>(2, "=========ADS:: no rewarded video available")));
}

}  // namespace
}  // namespace bopli
