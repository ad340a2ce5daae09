/*
 * Checks the home screen after each kind of level result: the coin rain and counter, the doubling
 * offers, the order of the popups, the labels, the transition into a level and the adverts.
 * OpenHome puts a result into MainModel and loads the scene, so settings the home reads on opening
 * are made before it. A test then runs the engine for some frames or seconds, presses buttons by
 * calling their handlers, and compares the screen with the model. Totals in the model change at
 * once while the counters catch up through animations, hence the waits between checks.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Slider.h"
#include "game/core/Analytics.h"
#include "game/core/MainController.h"
#include "game/ui/Popup.h"
#include "support/ScriptedAds.h"
#include "tests/game/home/HomeTestSupport.h"

namespace bopli::test {
namespace {

using MainSceneTest = HomeTest;

// Each coin is worth 5, so 37 pay 185 and the total ends at 1,185. The rain stops at 20 flying
// coins, so the counter has to reach the full reward with fewer coins than were collected.
TEST_F(MainSceneTest, ThirtySevenCoinsFlyAsTwentyAndTheCounterCountsUpToTheReward) {
    OpenHome(Completed(3, 37, 1000));
    EXPECT_EQ(home->m_textCoin->text, "1,000");
    EXPECT_EQ(Text(Find(*home->m_objComplete, {"level-reward", "text-level-value"})), "185");
    EXPECT_TRUE(Shown(home->m_objComplete));
    EXPECT_FALSE(Shown(home->m_buttonPlay));
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_RAIN_COIN), 1);

    Seconds(1.0f);  // 20 coins, one every 0.05 s
    EXPECT_EQ(home->rewardCoins().size(), 20u);
    EXPECT_EQ(home->m_coinCompleteHolder->transform().children().size(), 20u);
    EXPECT_EQ(home->m_textCoin->text, "1,000");  // they have not all landed yet

    // By now the coins have landed and left the holder. The model has held 1185 since Completed
    // set it; only the counter had to catch up.
    Seconds(3);
    EXPECT_EQ(home->currentCoins(), 1185);
    EXPECT_EQ(home->m_textCoin->text, "1,185");
    EXPECT_EQ(home->m_coinCompleteHolder->transform().children().size(), 0u);
    EXPECT_EQ(MainModel::totalCoin, 1185);
}

TEST_F(MainSceneTest, ACompletionWithoutCoinsRainsNothingAndKeepsTheTotal) {
    OpenHome(Completed(3, 0, 240));
    Seconds(3);
    EXPECT_TRUE(home->rewardCoins().empty());
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_RAIN_COIN), 0);
    EXPECT_EQ(home->m_textCoin->text, "240");
    EXPECT_EQ(Text(Find(*home->m_objComplete, {"level-reward", "text-level-value"})), "0");
    // Nothing to double, by advert or free: the next level is offered at once.
    for (int mapLevel : {3, 6}) {
        // With coins, map level 3 would offer the doubling free and 6 by advert, so both kinds of
        // offer are tried.
        OpenHome(Completed(mapLevel, 0, 240));
        Seconds(3);
        EXPECT_FALSE(Shown(Complete("button-x2-reward"))) << mapLevel;
        EXPECT_FALSE(Shown(Complete("button-x2-reward-ads"))) << mapLevel;
        EXPECT_FALSE(Shown(Complete("text-nothanks"))) << mapLevel;
        EXPECT_TRUE(Shown(home->m_buttonPlay)) << mapLevel;
    }
}

TEST_F(MainSceneTest, TheDoublingOfferDependsOnTheMapLevel) {
    struct Case {
        int mapLevel;
        bool free, byVideo, hand;
    };
    // One coin each, as without any there is no offer. Map levels 2 to 4 double for free, with the
    // hand at 2 alone, and 5 and 9 by advert.
    for (const Case& c :
         {Case{2, true, false, true}, Case{3, true, false, false}, Case{4, true, false, false},
          Case{5, false, true, false}, Case{9, false, true, false}}) {
        OpenHome(Completed(c.mapLevel, 1, 0));
        EXPECT_EQ(Shown(Complete("button-x2-reward")), c.free) << c.mapLevel;
        EXPECT_EQ(Shown(Complete("button-x2-reward-ads")), c.byVideo) << c.mapLevel;
        EXPECT_EQ(Shown(Find(*home->m_objComplete, {"button-x2-reward", "hand"})), c.hand)
            << c.mapLevel;
    }
}

TEST_F(MainSceneTest, TheFreeDoublingPaysTheRewardAgainAndBringsBackPlay) {
    OpenHome(Completed(2, 12, 0));
    // Lets the first 60 (12 coins at 5 each) reach the counter before the doubling adds 60 more.
    Seconds(3);
    home->X2FreeLevelRewardOnclick();
    EXPECT_EQ(MainModel::totalCoin, 120);
    EXPECT_EQ(Text(Find(*home->m_bonusCoin, {"text-coin-value"})), "+60");
    EXPECT_TRUE(Shown(home->m_buttonPlay));
    EXPECT_FALSE(Shown(Complete("button-x2-reward")));
    Seconds(3);
    EXPECT_EQ(home->m_textCoin->text, "120");
    EXPECT_FALSE(Shown(home->m_bonusCoin));
}

TEST_F(MainSceneTest, TheTreasureOpensBeforeTheDailyRewardWhichWaits) {
    // Three keys open the treasure; the daily reward is due as well after this result and so lines
    // up behind it.
    MainModel::keyQuantity = 3;
    OpenHome(Completed(4, 2, 0));
    Seconds(0.6f);
    ASSERT_EQ(popups->openPopups().size(), 1u);
    EXPECT_EQ(popups->openPopups().front(), popups->m_treasure);
    ASSERT_EQ(popups->queue().size(), 1u);
    EXPECT_EQ(popups->queue().front().pType, PopupType::DailyReward);
    EXPECT_FALSE(Shown(home->m_mainPanel));

    // Closing one popup opens the next in the queue; the main panel comes back once the last is
    // closed.
    MainController::ClosePopup(PopupType::Treasure);
    Seconds(0.3f);
    EXPECT_EQ(popups->openPopups().front(), popups->m_dailyReward);
    MainController::ClosePopup(PopupType::DailyReward);
    Seconds(0.3f);
    EXPECT_TRUE(Shown(home->m_mainPanel));
}

TEST_F(MainSceneTest, TheRescueSkinOfTheLevelJustCompletedComesFirst) {
    // The skin is tied to level 6, and the result below carries map level 7, one more than the
    // level's own number.
    MainModel::storeConfig = R"({"rescue_skins": [{"id": 1, "skin": 90, "level": 6}]})";
    MainModel::SaveMapLevel(6);  // map level 7: level 6 was just completed
    MainModel::keyQuantity = 3;
    LevelResult rescue = Completed(7, 2, 0);
    // Without this flag the skin is not earned, even when the level matches.
    rescue.trappedBall = true;
    OpenHome(rescue);
    Seconds(0.6f);
    ASSERT_EQ(popups->openPopups().size(), 1u);
    EXPECT_EQ(popups->openPopups().front(), popups->m_unlockSkin);
    ASSERT_EQ(popups->queue().size(), 1u);
    EXPECT_EQ(popups->queue().front().pType, PopupType::Treasure);
}

// Rate-us comes after the level set for it (the map level one past it), the lucky spin after
// its own, the special shop at the order positions listed for it.
TEST_F(MainSceneTest, TheResultSchedulesEachPopupByTheMapLevel) {
    MainModel::levelShowPopupRateUs = 5;
    MainModel::levelShowLuckySpin = 7;
    MainModel::levelsSpecialShop = {"9"};
    struct Case {
        int mapLevel;
        std::vector<PopupType> popups;
    };
    // Each popup's map level stands between ones that must schedule nothing: a setting of 5 gives
    // 6, 7 gives 8 and position "9" gives 10.
    for (const Case& c :
         {Case{5, {}}, Case{6, {PopupType::RateUs}}, Case{7, {}}, Case{8, {PopupType::LuckySpin}},
          Case{9, {}}, Case{10, {PopupType::Shop}}, Case{11, {}}}) {
        OpenHome(Completed(c.mapLevel, 1, 0));
        Seconds(0.6f);
        // The open popups go in first and the waiting ones after them, so the comparison covers
        // their order and would catch an extra one.
        std::vector<PopupType> scheduled;
        for (GameObject* popup : popups->openPopups())
            scheduled.push_back(popup->GetComponent<Popup>()->m_type);
        for (const PopupData& request : popups->queue())
            scheduled.push_back(request.pType);
        EXPECT_EQ(scheduled, c.popups) << "map level " << c.mapLevel;
    }
}

// Set up as the rescue test is, except that trappedBall keeps the value Completed leaves it, so
// the treasure comes first and nothing waits.
TEST_F(MainSceneTest, ALevelWithoutATrappedBallEarnsNoRescueSkin) {
    MainModel::storeConfig = R"({"rescue_skins": [{"id": 1, "skin": 90, "level": 6}]})";
    MainModel::SaveMapLevel(6);
    MainModel::keyQuantity = 3;
    OpenHome(Completed(7, 2, 0));
    Seconds(0.6f);
    ASSERT_EQ(popups->openPopups().size(), 1u);
    EXPECT_EQ(popups->openPopups().front(), popups->m_treasure);
    EXPECT_TRUE(popups->queue().empty());
}

TEST_F(MainSceneTest, PlayPressedTwiceStartsTheTransitionOnce) {
    OpenHome(std::nullopt);
    home->PlayOnclick();
    // Presses again with the transition under way: the click sounds a second time, but the level
    // is built once.
    Seconds(0.3f);
    home->PlayOnclick();
    EXPECT_TRUE(Shown(home->m_maskObject));
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_CLICK), 2);
    Seconds(0.6f);  // the circle has closed to its hole
    EXPECT_FLOAT_EQ(home->m_mask->sizeDelta.x, MainScene::kMaskHoleSize);
    Seconds(1.2f);
    EXPECT_EQ(levelBuilds, 1);
}

TEST_F(MainSceneTest, ThreeBonusHeartsLandOneByOne) {
    MainModel::totalHeart = 5;
    OpenHome(std::nullopt);
    EXPECT_EQ(home->m_textHeart->text, "5");
    MainController::BonusHeart(3);
    EXPECT_EQ(MainModel::totalHeart, 8);
    // Notes the label each time it changes, looking after every frame, so a number skipped on the
    // way from 5 to 8 would show.
    std::vector<std::string> shown{home->m_textHeart->text};
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        if (home->m_textHeart->text != shown.back())
            shown.push_back(home->m_textHeart->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "6", "7", "8"}));
    EXPECT_FALSE(Shown(home->m_bonusHeart));
}

TEST_F(MainSceneTest, TheLevelLabelAndTheBossBar) {
    OpenHome(Completed(1, 0, 0));
    EXPECT_EQ(home->m_textLevel->text, "Complete Tutorial");

    OpenHome(std::nullopt);  // map level 0
    EXPECT_FALSE(Shown(&home->m_textLevel->transform().parent()->gameObject()));
    OpenHome(LevelResult{false, 0, 0, 0, 0, 0});  // the first level failed: still map level 0
    EXPECT_FALSE(Shown(&home->m_textLevel->transform().parent()->gameObject()));
    EXPECT_FLOAT_EQ(home->m_levelProgress->value(), 0);  // no boss ahead

    MainModel::SaveMapLevel(5);  // map level 6, between bosses at 2 and 10
    MainModel::lastMapBoss = 2;
    MainModel::nexMapBoss = 10;
    OpenHome(std::nullopt);
    EXPECT_EQ(home->m_textLevel->text, "Level 5");
    EXPECT_TRUE(Shown(&home->m_textLevel->transform().parent()->gameObject()));
    Seconds(1);
    // The bar counts 3 of 7 here, not the 4 of 8 that map level 6 between 2 and 10 would suggest.
    EXPECT_NEAR(home->m_levelProgress->value(), 3.0f / 7, 1e-4f);
}

TEST_F(MainSceneTest, AFailedLevelShowsTheFailPanel) {
    OpenHome(LevelResult{false, 3, 2, 50, 0, 0});
    EXPECT_TRUE(Shown(home->m_objFail));
    EXPECT_FALSE(Shown(home->m_objComplete));
    EXPECT_FALSE(Shown(home->m_buttonPlay));
    EXPECT_EQ(home->m_ball->animationName(), GameConstant::PLAYER_ANIMATION_SAD);
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_GAMEOVER), 1);
}

TEST_F(MainSceneTest, WithoutAConfigurationTheHomeSetsNothingUpAndTheLoadingSceneOpens) {
    MainModel::configLoaded = false;
    // Counted before the load, to be compared afterwards: a home without a configuration must not
    // subscribe to the event.
    const std::size_t listeners = MainController::updateLevelResultEvent.Count();
    engine.scenes().LoadScene("Main");
    Frames(3);
    EXPECT_EQ(homeBuilds, 1);
    EXPECT_EQ(loadingBuilds, 1);
    EXPECT_EQ(MainController::updateLevelResultEvent.Count(), listeners);
}

TEST_F(MainSceneTest, ANoVideoAnswerSlidesTheNoticeInAndOut) {
    OpenHome(std::nullopt);
    home->HeartAdsOnclick();  // no advert service: no video
    EXPECT_TRUE(Shown(home->m_noVideoAds));
    EXPECT_EQ(MainModel::totalHeart, 0);
    Seconds(3.2f);
    EXPECT_FALSE(Shown(home->m_noVideoAds));
}

TEST_F(MainSceneTest, TheAdvertButtonsGrantTheirRewardsAfterAWatchedVideo) {
    InstallScriptedAds(engine);
    OpenHome(std::nullopt);
    std::vector<std::string> events;
    // The listener refers to the local events, so it must be removed before that goes out of
    // scope. The ad_impression entries are left out, as they would upset the exact comparison
    // below.
    const auto token = Analytics::loggedEvent.Add([&](const AnalyticsEvent& event) {
        if (event.name != "ad_impression")
            events.push_back(event.name);
    });
    home->HeartAdsOnclick();
    EXPECT_EQ(events, std::vector<std::string>{"WATCH_AD_MENU_LIVE"}) << "logged at the press";
    // Gives the scripted advert time to finish before the next button is pressed.
    Frames(2);
    home->CoinAdsOnclick();
    Frames(2);
    Analytics::loggedEvent.Remove(token);
    EXPECT_EQ(MainModel::totalHeart, 1);
    EXPECT_EQ(MainModel::totalCoin, 500);
    EXPECT_EQ(events.back(), "WATCH_AD_MENU_COIN");
    EXPECT_FALSE(Shown(home->m_noVideoAds));
}

TEST_F(MainSceneTest, TheHeartButtonLogsItsPressEvenWithoutAVideo) {
    // An advert service is present but has no video to show: the press is still logged, and the
    // notice appears.
    InstallScriptedAds(engine, ScriptedAdProvider::Mode::None);
    OpenHome(std::nullopt);
    std::vector<std::string> events;
    const auto token = Analytics::loggedEvent.Add([&](const AnalyticsEvent& event) {
        if (event.name != "ad_impression")
            events.push_back(event.name);
    });
    home->HeartAdsOnclick();
    Analytics::loggedEvent.Remove(token);
    EXPECT_EQ(events, std::vector<std::string>{"WATCH_AD_MENU_LIVE"});
    EXPECT_TRUE(Shown(home->m_noVideoAds));
}

}  // namespace
}  // namespace bopli::test
