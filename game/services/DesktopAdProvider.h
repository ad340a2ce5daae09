#pragma once

#include "engine/core/ObjectRef.h"
#include "game/services/AdProvider.h"

namespace bopli {

namespace ui {
class Text;
}

// The desktop's own adverts: a full-screen advert card that counts down with a skip button
// (closing early earns nothing); when the countdown ends the reward is earned and a close
// button takes the skip button's place. The banner is a strip at the bottom of the screen.
// The game stands still while the card is up, as it does behind a phone's advert.
class DesktopAdProvider : public AdProvider {
public:
    static constexpr float kVideoSeconds = 5;
    static constexpr const char* kSkipButton = "button-ad-skip";
    static constexpr const char* kCloseButton = "button-ad-close";
    static constexpr const char* kCard = "ad-card";
    static constexpr const char* kBanner = "ad-banner";

    ~DesktopAdProvider() override;

    bool IsRewardedVideoAvailable() override { return true; }
    void ShowRewardedVideo() override;
    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;
    void OnApplicationPause(bool) override {}
    void ShouldTrackNetworkState(bool) override {}
    void SetMetaData(const std::string&, const std::string&) override {}
    void Update() override;

private:
    void BuildScreens();
    void Close();

    ObjectRef m_root;
    ObjectRef m_card;
    ObjectRef m_banner;
    ui::Text* m_countdown = nullptr;
    ObjectRef m_skip;
    ObjectRef m_close;
    bool m_showing = false;
    bool m_rewarded = false;
    float m_remaining = 0;
    float m_savedTimeScale = 1;
    bool m_bannerLoaded = false;
};

}  // namespace bopli
