#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/core/AdImpression.h"

namespace bopli {

struct AdError {
    std::string description;
};

// The advert mediation service as the game uses it: one rewarded video at a time and one
// banner at the bottom of the screen. Outcomes arrive later, on the main thread, through the
// events; providers that run on the game loop do their work in Update.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;
    // A banner of the standard size at the bottom of the screen, hidden until displayed.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Update() {}

    Event<> rewardedVideoOpenedEvent;
    Event<> rewardedVideoClosedEvent;
    Event<> rewardedVideoRewardedEvent;
    Event<AdError> rewardedVideoShowFailedEvent;
    Event<> bannerLoadedEvent;
    Event<AdError> bannerLoadFailedEvent;
    // Null when the network sent no impression record.
    Event<const AdImpression*> impressionSuccessEvent;
};

}  // namespace bopli
