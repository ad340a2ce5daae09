/*
 * Turns requests for adverts into calls on one provider and the provider's events back into
 * rewards. The static functions forward to Instance, which Awake sets and subscribes to the
 * provider. A video request stores its placement, data and follow-up; the rewarded event then only
 * marks the video as earned, and the closed event pays out. m_adsShowing lets one request through
 * at a time, and every way a showing ends clears it. Banners take a separate path that
 * MainModel::showAdBanner can switch off.
 */
#include "game/services/AdsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/core/TrackingManager.h"
#include "game/services/AdProviders.h"
#include "game/services/AdsRewards.h"

namespace bopli {

namespace {

// The privacy flags of the mediated networks, all off: not an age-restricted user, not
// child-directed, not under the age of consent, no children's-privacy treatment.
constexpr std::pair<const char*, const char*> kMetaData[] = {
    {"network_a_age_restricted_user", "false"},
    {"network_b_tag_for_child_directed_treatment", "false"},
    {"network_b_tag_for_under_age_of_consent", "false"},
    {"network_c_coppa", "false"},
    {"network_d_coppa", "false"},
};

// Serves both a missing manager and a refused request; the caller's follow-up is not run in either
// case.
void NoVideo() {
    Log::Info("=========ADS:: no rewarded video available");
    MainController::ShowNoVideoReward();
}

}  // namespace

void AdsManager::ShowVideoReward(const std::string& placement, const AdsData& data,
                                 const GameCallback& doAction) {
    if (Instance)
        Instance->RequestVideo(placement, data, doAction);
    else
        NoVideo();
}

void AdsManager::LoadBaner() {
    if (Instance)
        Instance->RequestBanner();
}

void AdsManager::ShowBanner() {
    if (Instance)
        Instance->SetBannerShown(true);
}

void AdsManager::HideBanner() {
    if (Instance)
        Instance->SetBannerShown(false);
}

void AdsManager::Reset() {
    if (Instance)
        Instance->Abandon();
}

void AdsManager::Awake() {
    Engine::Current().scenes().DontDestroyOnLoad(gameObject());
    // A second manager (the loading scene opened again) would answer the service twice.
    if (Instance && Instance != this)
        return;
    Instance = this;
    // A provider handed in through SetProvider before activation is kept. Otherwise the settings
    // name one, and an empty name means "desktop".
    if (!m_provider)
        m_provider = MakeAdProvider(
            Settings::Current().adProvider.empty() ? "desktop" : Settings::Current().adProvider);
    AdProvider& ads = *m_provider;
    ads.rewardedVideoOpenedEvent.Add(this, &AdsManager::OnRewardedVideoAdOpened);
    ads.rewardedVideoClosedEvent.Add(this, &AdsManager::RewardedVideoAdClosedEvent);
    ads.rewardedVideoRewardedEvent.Add(this, &AdsManager::RewardedVideoAdRewardedEvent);
    ads.rewardedVideoShowFailedEvent.Add(this, &AdsManager::RewardedVideoAdShowFailedEvent);
    ads.bannerLoadedEvent.Add(this, &AdsManager::onBannerAdLoadedEvent);
    ads.bannerLoadFailedEvent.Add(this, &AdsManager::BannerAdLoadFailedEvent);
    ads.impressionSuccessEvent.Add(this, &AdsManager::ImpressionSuccessEvent);
    Listen(Engine::Current().pauseEvent, this, &AdsManager::OnApplicationPause);
    ads.ShouldTrackNetworkState(true);
    for (const auto& [key, value] : kMetaData)
        ads.SetMetaData(key, value);
    m_adsShowing = false;
}

void AdsManager::Update() {
    // A second manager leaves Awake before it makes a provider, so the pointer can be null here.
    if (m_provider)
        m_provider->Update();
}

void AdsManager::OnDestroy() {
    // A second manager that never became Instance must not clear the pointer to the first.
    if (Instance != this)
        return;
    Instance = nullptr;
}

void AdsManager::RequestVideo(const std::string& placement, const AdsData& data,
                              const GameCallback& doAction) {
    if (m_adsShowing || !m_provider->IsRewardedVideoAvailable()) {
        NoVideo();
        return;
    }
    // The whole request is stored before ShowRewardedVideo, because a provider may raise its
    // opened event inside that call, as the desktop one does.
    m_doAction = doAction;
    m_adsShowing = true;
    MainController::ActiveLoading(true);
    m_currentAds = placement;
    adsData = data;
    m_rewarded = false;
    // On iOS the sound is muted by hand, and a timer guards against a video that never opens.
    if (IsIos()) {
        MuteAudio(true);
        m_waitVideo = StartRoutine(WaitVideoReward());
    }
    m_provider->ShowRewardedVideo();
}

// Only the wait for the video is stopped: a banner retry that is due goes on.
void AdsManager::EndShowing() {
    // Left running, the timer could fire during a later request and clear that one's state.
    StopRoutine(m_waitVideo);
    m_adsShowing = false;
    MainController::ActiveLoading(false);
    if (IsIos())
        MuteAudio(false);
}

// m_rewarded, m_currentAds and adsData stay as they are, which is how a late rewarded close still
// finds its reward.
void AdsManager::Abandon() {
    StopRoutine(m_waitVideo);
    m_adsShowing = false;
    m_doAction = nullptr;
    if (IsIos())
        MuteAudio(false);
}

void AdsManager::OnRewardedVideoAdOpened() {
    // Once the video is open its length is up to the viewer, so the open timeout no longer
    // applies.
    if (IsIos())
        StopRoutine(m_waitVideo);
}

void AdsManager::RewardedVideoAdRewardedEvent() {
    m_rewarded = true;
}

void AdsManager::RewardedVideoAdClosedEvent() {
    // Showing ends before anything is granted, so a follow-up that asks for another video is not
    // refused by m_adsShowing.
    EndShowing();
    if (!m_rewarded)
        return;
    // An empty placement grants nothing and logs nothing. The follow-up runs either way, also
    // after an unknown placement.
    if (!m_currentAds.empty() && !GrantAdsReward(m_currentAds, adsData))
        Log::Warning("=========ADS:: no reward for the placement {}", m_currentAds);
    // The follow-up may ask for the next video, so it is taken out first.
    GameCallback doAction = std::move(m_doAction);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    m_doAction = nullptr;
    if (doAction)
        doAction();
}

// A failed showing grants nothing and drops the follow-up without running it.
void AdsManager::RewardedVideoAdShowFailedEvent(AdError) {
    EndShowing();
    m_doAction = nullptr;
}

// Runs on iOS only, and gives up the request if no opened event stops it within
// kIosOpenTimeoutSeconds of real time. It clears the state itself, since EndShowing would stop the
// very routine that is running.
Routine AdsManager::WaitVideoReward() {
    co_await WaitForSecondsRealtime{kIosOpenTimeoutSeconds};
    m_adsShowing = false;
    MainController::ActiveLoading(false);
    MuteAudio(false);
    m_doAction = nullptr;
}

// The flag is read again on each retry, so switching banners off also ends the retry loop.
void AdsManager::RequestBanner() {
    if (!MainModel::showAdBanner)
        return;
    Log::Info("=========ADS:: BANNER LOADING...");
    m_provider->LoadBanner();
}

void AdsManager::SetBannerShown(bool shown) {
    if (!MainModel::showAdBanner)
        return;
    if (shown)
        m_provider->DisplayBanner();
    else
        m_provider->HideBanner();
}

void AdsManager::onBannerAdLoadedEvent() {
    Log::Info("=========ADS:: BANNER LOADED");
    // A banner that has just loaded stays hidden until ShowBanner asks for it.
    SetBannerShown(false);
}

void AdsManager::BannerAdLoadFailedEvent(AdError error) {
    Log::Info("=========ADS:: BANNER LOAD FAIL::{}", error.description);
    // Each failure starts one delayed retry, and a failed retry comes back here, with no limit on
    // the number of attempts.
    StartRoutine(DelayLoadBanner());
}

Routine AdsManager::DelayLoadBanner() {
    co_await WaitForSecondsRealtime{kBannerRetrySeconds};
    RequestBanner();
}

void AdsManager::ImpressionSuccessEvent(const AdImpression* impression) {
    TrackingManager::AdsImpression(impression);
}

void AdsManager::OnApplicationPause(bool paused) {
    // Needs no null check, as Awake subscribes to the pause event only after the provider is set.
    m_provider->OnApplicationPause(paused);
}

bool AdsManager::IsIos() {
    return Engine::Current().System<Platform>().platform() == PlatformId::iOS;
}

void AdsManager::MuteAudio(bool mute) {
    SoundManager::MuteMusic(mute, false);
    SoundManager::MuteSound(mute, false);
}

}  // namespace bopli
