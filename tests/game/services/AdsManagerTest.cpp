// AdsManager over the scripted advert service: one video at a time, the reward of the
// placement on a rewarded close only, then the follow-up; banners; pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "game/core/Analytics.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "support/ScriptedAds.h"

namespace bopli::test {
namespace {

using Mode = ScriptedAdProvider::Mode;

class AdsManagerTest : public testing::Test {
protected:
    // The engine member exists before this body runs. The in-memory store goes in before
    // LoadUserInfo, so the model loads from that store and not from saved preferences.
    AdsManagerTest() {
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
        MainModel::LoadUserInfo();
        // One list takes the events of several sources, so a test can check their order as well as
        // their number.
        Listen(MainController::noVideoRewardEvent, [this] { trace.push_back("no-video"); });
        Listen(MainController::activeLoadingEvent,
               [this](bool on) { trace.push_back(on ? "loading-on" : "loading-off"); });
        Listen(MainController::bonusHeartEvent,
               [this](int n) { trace.push_back("bonus-heart " + std::to_string(n)); });
        Listen(MainController::updateCoinEvent,
               [this](int total) { trace.push_back("coins " + std::to_string(total)); });
        Listen(MainController::updateHeartEvent,
               [this](int total) { trace.push_back("hearts " + std::to_string(total)); });
        Listen(Analytics::loggedEvent, [this](const AnalyticsEvent& e) { events.push_back(e); });
    }
    // Runs before the members are destroyed, so the handlers, which hold this, are gone while the
    // lists still exist.
    ~AdsManagerTest() override {
        for (auto& remove : m_unsubscribe)
            remove();
        Log::SetSink({});
    }

    // Subscribes a handler and stores the call that removes it. The event is held by reference and
    // must outlive the fixture; the token is copied.
    template <typename... A, typename F>
    void Listen(Event<A...>& event, F handler) {
        const auto token = event.Add(handler);
        m_unsubscribe.push_back([&event, token] { event.Remove(token); });
    }
    GameCallback FollowUp() {
        return [this] { trace.push_back("follow-up"); };
    }
    void Frames(int n = 1) { engine.RunFrames(n); }

    Engine engine;
    std::vector<std::string> trace;
    std::vector<AnalyticsEvent> events;

private:
    std::vector<std::function<void()>> m_unsubscribe;
};

TEST_F(AdsManagerTest, TheRewardIsGrantedOnceThenTheFollowUpRuns) {
    ScriptedAdProvider& ads = InstallScriptedAds(engine);
    AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, FollowUp());
    Frames(3);
    EXPECT_EQ(ads.videosShown, 1);
    // The loading notice goes on with the request and off before the reward; the follow-up comes
    // last, after the reward has been announced.
    EXPECT_EQ(trace, (std::vector<std::string>{"loading-on", "loading-off", "bonus-heart 1",
                                               "follow-up"}));
    EXPECT_EQ(MainModel::totalHeart, 1);
    EXPECT_FALSE(AdsManager::Instance->m_adsShowing);
}

TEST_F(AdsManagerTest, ASecondPressWhileTheVideoRunsShowsTheNoVideoNotice) {
    ScriptedAdProvider& ads = InstallScriptedAds(engine);
    AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, FollowUp());
    // No frame runs between the two presses, so the first video is still up. The second request is
    // refused at once, before loading-off, and its follow-up is dropped.
    AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, FollowUp());
    Frames(2);
    EXPECT_EQ(ads.videosShown, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"loading-on", "no-video", "loading-off",
                                               "bonus-heart 1", "follow-up"}));
    // Once the first has closed, the next request plays.
    AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, {});
    Frames(2);
    EXPECT_EQ(ads.videosShown, 2);
    EXPECT_EQ(MainModel::totalHeart, 2);
}

TEST_F(AdsManagerTest, AVideoClosedBeforeTheRewardGrantsNothingAndDropsTheFollowUp) {
    InstallScriptedAds(engine, Mode::CloseEarly);
    AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, FollowUp());
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"loading-on", "loading-off"}));
    EXPECT_EQ(MainModel::totalHeart, 0);
    EXPECT_FALSE(AdsManager::Instance->m_adsShowing);
}

TEST_F(AdsManagerTest, WithoutAVideoOnlyTheNoticeIsShown) {
    ScriptedAdProvider& ads = InstallScriptedAds(engine, Mode::None);
    AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, FollowUp());
    Frames(2);
    EXPECT_EQ(ads.videosShown, 0);
    // The notice replaces the whole sequence: loading is never switched on and the follow-up does
    // not run.
    EXPECT_EQ(trace, (std::vector<std::string>{"no-video"}));
}

TEST_F(AdsManagerTest, AnUnknownPlacementGrantsNothingButTheFollowUpRuns) {
    InstallScriptedAds(engine);
    AdsManager::ShowVideoReward("ads-nothing", 7, FollowUp());
    Frames(2);
    // The follow-up hangs on the rewarded close, not on whether a reward was found for the name.
    EXPECT_EQ(trace, (std::vector<std::string>{"loading-on", "loading-off", "follow-up"}));
}

TEST_F(AdsManagerTest, CoinAndHeartTakesBothAmountsOfItsMap) {
    InstallScriptedAds(engine);
    AdsManager::ShowVideoReward(GameConstant::ADS_COIN_HEART,
                                std::map<std::string, int>{{"coin", 500}, {"heart", 2}}, {});
    Frames(2);
    // Coins and hearts start from 0, so the totals reported equal the amounts. This placement
    // reports through the total events, where ADS_HEART raised bonusHeartEvent.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"loading-on", "loading-off", "coins 500", "hearts 2"}));
}

TEST_F(AdsManagerTest, ResetDropsTheFollowUpButALateRewardedCloseStillGrants) {
    InstallScriptedAds(engine);
    AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, FollowUp());
    // Reset comes before a frame has run, so the close arrives after it: the heart is still
    // granted, while the stored callback is gone.
    AdsManager::Reset();
    EXPECT_FALSE(AdsManager::Instance->m_adsShowing);
    Frames(2);
    EXPECT_EQ(MainModel::totalHeart, 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "follow-up"), 0);
}

TEST_F(AdsManagerTest, AVideoThatFailsToShowEndsTheRequestWithoutReward) {
    ScriptedAdProvider& ads = InstallScriptedAds(engine);
    ads.videoFailsToShow = true;
    AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, FollowUp());
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"loading-on", "loading-off"}));
    EXPECT_FALSE(AdsManager::Instance->m_adsShowing);
    EXPECT_FALSE(AdsManager::Instance->m_doAction);
}

TEST_F(AdsManagerTest, OnIosAVideoThatNeverOpensIsGivenUpAfterThreeSeconds) {
    engine.System<Platform>().SetPlatform(PlatformId::iOS);
    ScriptedAdProvider& ads = InstallScriptedAds(engine);
    ads.videoNeverOpens = true;
    AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, FollowUp());
    // At 60 frames a second the limit of 3 s is frame 180: 170 frames fall short of it, and the 20
    // below bring the total to 190, or 3.17 s.
    Frames(170);  // 2.83 s
    EXPECT_TRUE(AdsManager::Instance->m_adsShowing);
    Frames(20);
    EXPECT_FALSE(AdsManager::Instance->m_adsShowing);
    EXPECT_FALSE(AdsManager::Instance->m_doAction);
    EXPECT_EQ(trace, (std::vector<std::string>{"loading-on", "loading-off"}));

    // A video that opens is not given up.
    ads.videoNeverOpens = false;
    AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, FollowUp());
    // 200 frames are 3.33 s, past the limit, and the trace still ends with this request's
    // follow-up.
    Frames(200);
    EXPECT_EQ(trace.back(), "follow-up");
}

TEST_F(AdsManagerTest, DataOfTheWrongKindGrantsNothing) {
    InstallScriptedAds(engine);
    // This placement gets a map here and adds no heart, unlike the empty data given to ADS_HEART,
    // which is worth one.
    AdsManager::ShowVideoReward(GameConstant::ADS_GAME_HEART, std::map<std::string, int>{}, {});
    Frames(2);
    EXPECT_EQ(MainModel::totalHeart, 0);
}

TEST_F(AdsManagerTest, ImpressionsAreTrackedWithZeroForAMissingRevenue) {
    ScriptedAdProvider& ads = InstallScriptedAds(engine);
    // The first pass has no revenue and must report 0; the second has 0.0125.
    for (std::optional<double> revenue : {std::optional<double>(), std::optional<double>(0.0125)}) {
        ads.impression->revenue = revenue;
        AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, {});
        Frames(2);
    }
    // Without an impression record the third video adds no event, so the count stays at 2.
    ads.impression.reset();
    AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, {});
    Frames(2);
    ASSERT_EQ(events.size(), 2u) << "no record, no event";
    // A vector compares in order, and value must stay last because the check on the second event
    // reads back(). Numbers are written without padding: 0 and 0.0125, where std::to_string would
    // give 0.012500.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ad_platform", "bopli-ads"},
        {"ad_source", "scripted"},
        {"ad_unit_name", "rewarded_video"},
        {"ad_format", "scripted-video"},
        {"currency", "USD"},
        {"value", "0"}};
    EXPECT_EQ(events[0].name, "ad_impression");
    EXPECT_EQ(events[0].parameters, expected);
    EXPECT_EQ(events[1].parameters.back().second, "0.0125");
}

TEST_F(AdsManagerTest, StartUpTracksTheNetworkAndTurnsThePrivacyFlagsOff) {
    ScriptedAdProvider& ads = InstallScriptedAds(engine);
    EXPECT_TRUE(ads.tracksNetworkState);
    // Asserted first so the loop below cannot pass by having nothing to check.
    ASSERT_EQ(ads.metaData.size(), 5u);
    for (const auto& [key, value] : ads.metaData)
        EXPECT_EQ(value, "false") << key;
    engine.pauseEvent.Raise(true);
    engine.pauseEvent.Raise(false);
    EXPECT_EQ(ads.pauses, (std::vector<bool>{true, false}));
}

TEST_F(AdsManagerTest, WithBannersOffNoBannerIsRequestedShownOrHidden) {
    ScriptedAdProvider& ads = InstallScriptedAds(engine);
    MainModel::showAdBanner = false;
    AdsManager::LoadBaner();
    AdsManager::ShowBanner();
    AdsManager::HideBanner();
    Frames(2);
    EXPECT_EQ(ads.bannerLoads + ads.bannerDisplays + ads.bannerHides, 0);
}

TEST_F(AdsManagerTest, ALoadedBannerStaysHiddenUntilShown) {
    ScriptedAdProvider& ads = InstallScriptedAds(engine);
    MainModel::showAdBanner = true;
    AdsManager::LoadBaner();
    Frames(2);
    EXPECT_EQ(ads.bannerLoads, 1);
    // The one hide happens on loading, before ShowBanner is called, and the later ShowBanner takes
    // effect without another frame.
    EXPECT_EQ(ads.bannerHides, 1);
    EXPECT_EQ(ads.bannerDisplays, 0);
    AdsManager::ShowBanner();
    EXPECT_EQ(ads.bannerDisplays, 1);
}

TEST_F(AdsManagerTest, AFailingBannerIsRequestedAgainEveryHalfSecond) {
    ScriptedAdProvider& ads = InstallScriptedAds(engine);
    MainModel::showAdBanner = true;
    ads.bannerFails = true;
    std::vector<float> loads;
    // The retries are timed by their log line, matched exactly, so changing that text leaves loads
    // empty. Unscaled time keeps the intervals free of the time scale.
    Log::SetSink([&loads](LogLevel, std::string_view line) {
        if (line == "=========ADS:: BANNER LOADING...")
            loads.push_back(Time::unscaledTime());
    });
    AdsManager::LoadBaner();
    // A video that closes meanwhile does not stop the retries.
    AdsManager::ShowVideoReward(GameConstant::ADS_HEART, {}, {});
    // 150 frames are 2.5 s: requests near 0, 0.5, 1, 1.5 and 2 s make 5. Each gap may be off by
    // two frames, about 0.033 s.
    Frames(150);
    ASSERT_EQ(loads.size(), 5u);
    for (std::size_t i = 1; i < loads.size(); ++i)
        EXPECT_NEAR(loads[i] - loads[i - 1], 0.5f, 2.0f / 60) << i;
}

}  // namespace
}  // namespace bopli::test
