#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Component.h"
#include "game/core/BoostItem.h"
#include "game/services/AdProvider.h"

namespace bopli {

// The follow-up action of adverts and popups.
using GameCallback = std::function<void()>;

// Reward data a caller hands to an advert request: nothing, an amount or skin number, named
// amounts, or a boss boost record.
using AdsData =
    std::variant<std::monostate, int, std::map<std::string, int>, std::shared_ptr<BoostItem>>;

// The one gateway to the advert service. A request names a placement; when the video is
// closed after the viewer earned the reward, the placement's reward (AdsRewards) is granted and
// then the caller's follow-up runs. Lives on an object that survives scene changes; the static
// operations act on Instance and, without one, answer that no video is available.
class AdsManager : public Component {
public:
    static constexpr float kBannerRetrySeconds = 0.5f;
    static constexpr float kIosOpenTimeoutSeconds = 3;

    static inline AdsManager* Instance = nullptr;

    static void ShowVideoReward(const std::string& placement, const AdsData& data,
                                const GameCallback& doAction);
    static void LoadBaner();
    static void ShowBanner();
    static void HideBanner();
    // Abandons the current request: the follow-up is dropped; a rewarded close that still
    // arrives grants the reward.
    static void Reset();

    // Before the object is activated; otherwise Awake picks the provider of the settings.
    void SetProvider(std::unique_ptr<AdProvider> provider) { m_provider = std::move(provider); }
    AdProvider* provider() const { return m_provider.get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::string m_currentAds;
    AdsData adsData;
    bool m_rewarded = false;
    bool m_adsShowing = false;
    GameCallback m_doAction;

private:
    void RequestVideo(const std::string& placement, const AdsData& data,
                      const GameCallback& doAction);
    void RequestBanner();
    void SetBannerShown(bool shown);
    void Abandon();
    void EndShowing();

    void OnRewardedVideoAdOpened();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdShowFailedEvent(AdError error);
    void onBannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(AdError error);
    void ImpressionSuccessEvent(const AdImpression* impression);
    void OnApplicationPause(bool paused);

    Routine WaitVideoReward();
    Routine DelayLoadBanner();

    static bool IsIos();
    static void MuteAudio(bool mute);

    std::unique_ptr<AdProvider> m_provider;
    RoutineId m_waitVideo = 0;
};

}  // namespace bopli
