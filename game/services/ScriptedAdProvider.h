#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/AdProvider.h"

namespace bopli {

// An advert service that plays a fixed part, for tests and headless runs. A shown video ends
// on the next frame: watched to its reward and closed (Available), or closed before the reward
// (CloseEarly). None has no video to show. Every call is counted for the tests.
class ScriptedAdProvider : public AdProvider {
public:
    enum class Mode { Available, None, CloseEarly };

    explicit ScriptedAdProvider(Mode mode = Mode::Available) : mode(mode) {}
    // "available", "none" or "close-early"; none for another name.
    static std::optional<Mode> ParseMode(const std::string& name);

    bool IsRewardedVideoAvailable() override { return mode != Mode::None; }
    void ShowRewardedVideo() override;
    void LoadBanner() override;
    void DisplayBanner() override { ++bannerDisplays; }
    void HideBanner() override { ++bannerHides; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void ShouldTrackNetworkState(bool track) override { tracksNetworkState = track; }
    void SetMetaData(const std::string& key, const std::string& value) override {
        metaData.emplace_back(key, value);
    }
    // Delivers what the last frame asked for.
    void Update() override;

    Mode mode;
    bool bannerFails = false;
    bool videoFailsToShow = false;
    bool videoNeverOpens = false;  // a shown video sends nothing at all
    // The impression a rewarded video reports; none sends no record.
    std::optional<AdImpression> impression =
        AdImpression{"scripted", "rewarded_video", "scripted-video", std::nullopt};

    int videosShown = 0;
    int bannerLoads = 0;
    int bannerDisplays = 0;
    int bannerHides = 0;
    bool tracksNetworkState = false;
    std::vector<bool> pauses;
    std::vector<std::pair<std::string, std::string>> metaData;

private:
    std::vector<std::function<void()>> m_due;
};

}  // namespace bopli
