/*
 * Shows the game's own advert card and banner and raises the events of an advert service. The
 * screens are built on first use in the persistent scene and afterwards only shown and hidden.
 * ShowRewardedVideo stops game time and starts the countdown, Update raises the rewarded event
 * when it runs out, and Close restores time and raises the closed event. Closing before the end
 * therefore raises no rewarded event.
 */
#include "game/services/DesktopAdProvider.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/HudStyle.h"
#include "game/ui/UiBuilder.h"

namespace bopli {

namespace {

// Over every screen of the game, its popups and overlays.
constexpr int kSortingOrder = 1000;
constexpr Vector2 kCardSize{760, 460};
constexpr float kBannerHeight = 90;

void SetShown(const ObjectRef& object, bool shown) {
    // A reference whose object is gone is passed over.
    if (GameObject* o = object.get())
        o->SetActive(shown);
}

}  // namespace

DesktopAdProvider::~DesktopAdProvider() {
    // Destroyed with the card still up, the provider would otherwise leave the game at time scale
    // 0.
    if (m_showing)
        Time::SetTimeScale(m_savedTimeScale);
    GameObject::Destroy(m_root.get());
}

void DesktopAdProvider::BuildScreens() {
    // Both videos and banners call this, and whichever comes first builds everything.
    if (m_root)
        return;
    // The persistent scene keeps the card and banner through scene changes.
    Scene& scene = Engine::Current().scenes().persistentScene();
    UiBuilder b(scene);
    GameObject& root = scene.CreateObject("DesktopAds");
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.scaleMode = ui::CanvasScaleMode::MatchWidthOrHeight;
    canvas.matchWidthOrHeight = 0.5f;
    canvas.SetSortingOrder(kSortingOrder);
    m_root = &root;

    GameObject& panel = b.Panel(root, kCard, kCardSize, "Advert");
    GameObject& card = UiBuilder::CardOf(panel);
    b.Text(card, "text-ad", "Your reward is on its way", 36, UiAnchors::kCentre, {0, 70},
           {kCardSize.x - 80, 60}, HudStyle::kInk, false);
    m_countdown = b.Text(card, "text-countdown", "", 30, UiAnchors::kCentre, {0, 0},
                         {kCardSize.x - 80, 50}, HudStyle::kInk, false)
                      .GetComponent<ui::Text>();
    ui::Button& skip = b.Button(card, kSkipButton, UiAnchors::kBottom, {0, 40}, {320, 90},
                                HudStyle::kGrey, HudIcon::Close, "SKIP");
    skip.onClick.Add([this] { Close(); });
    m_skip = &skip.gameObject();
    // Placed exactly over the skip button, so only one of the two may be shown at a time.
    ui::Button& close = b.Button(card, kCloseButton, UiAnchors::kBottom, {0, 40}, {320, 90},
                                 HudStyle::kGreen, HudIcon::Close, "CLOSE");
    close.onClick.Add([this] { Close(); });
    m_close = &close.gameObject();
    m_card = &panel;
    // Backing out (Escape, the east button) closes the card as its shown button does.
    panel.GetComponent<ui::FocusNavigator>()->onBack = [this] { Close(); };

    GameObject& banner = b.Node(root, kBanner, UiAnchors::kBottom, {0, 0}, {728, kBannerHeight});
    UiBuilder::Fill(banner, HudStyle::kPill, 12).raycastTarget = false;
    b.Text(banner, "text", "Advert banner", 30, UiAnchors::kCentre, {}, {700, 70});
    banner.SetActive(false);
    m_banner = &banner;
}

void DesktopAdProvider::ShowRewardedVideo() {
    BuildScreens();
    m_showing = true;
    m_rewarded = false;
    m_remaining = kVideoSeconds;
    // Read before time is stopped, since Close puts this value back.
    m_savedTimeScale = Time::timeScale();
    Time::SetTimeScale(0);
    SetShown(m_skip, true);
    SetShown(m_close, false);
    SetShown(m_card, true);
    rewardedVideoOpenedEvent.Raise();
}

void DesktopAdProvider::Update() {
    if (!m_showing || m_rewarded || !m_countdown)
        return;
    // Scaled time stands still while the card is up, so the countdown has to use unscaled time.
    m_remaining -= Time::unscaledDeltaTime();
    // The small margin keeps a rounding remainder from showing another second. Rounding up turns
    // 4.2 into "5 s", and the text never reads 0.
    if (m_remaining > 1e-4f) {
        m_countdown->text = fmt::format("Reward in {} s", static_cast<int>(std::ceil(m_remaining)));
        return;
    }
    // Set before the events are raised, so the next Update returns early and the reward is
    // announced once for each showing.
    m_rewarded = true;
    m_countdown->text = "Reward earned!";
    SetShown(m_skip, false);
    SetShown(m_close, true);
    const AdImpression impression{"desktop", "rewarded_video", "desktop-card", std::nullopt};
    // The impression lives on the stack, so a listener must not keep the pointer after the call.
    impressionSuccessEvent.Raise(&impression);
    rewardedVideoRewardedEvent.Raise();
}

void DesktopAdProvider::Close() {
    // The skip button, the close button and backing out all end here; a second call does nothing.
    if (!m_showing)
        return;
    m_showing = false;
    SetShown(m_card, false);
    // The scale is restored before the event, because a listener may start the next video at once,
    // and that one would otherwise save 0 as the scale to return to.
    Time::SetTimeScale(m_savedTimeScale);
    rewardedVideoClosedEvent.Raise();
}

void DesktopAdProvider::LoadBanner() {
    BuildScreens();
    // Set before the event, because AdsManager answers it by calling HideBanner, which ignores a
    // banner that is not loaded.
    m_bannerLoaded = true;
    bannerLoadedEvent.Raise();
}

void DesktopAdProvider::DisplayBanner() {
    // Showing a banner before it is loaded does nothing, and the wish is not remembered for later.
    if (m_bannerLoaded)
        SetShown(m_banner, true);
}

void DesktopAdProvider::HideBanner() {
    if (m_bannerLoaded)
        SetShown(m_banner, false);
}

}  // namespace bopli
