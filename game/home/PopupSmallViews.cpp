// The rating and unlock-skin popups' controls, in the shared popup frame.
#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/home/PopupRateUs.h"
#include "game/home/PopupUnlockSkin.h"
#include "game/store/BallUi.h"
#include "game/store/StoreUiBuilder.h"
#include "game/ui/HudStyle.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiBuilder.h"

namespace bopli {

using namespace UiAnchors;

namespace {

constexpr Vector2 kRatePanelSize{640, 440};
constexpr Vector2 kUnlockPanelSize{560, 560};
// With the gap of 8 the stars stand 108 apart, so five of them span 4 * 108 + 100 = 532 and fit
// the 640 wide panel.
constexpr float kStarSize = 100;

}  // namespace

// Builds both pages on top of each other in the same content area, with one active at a time.
// PopupRateUs switches between them through m_content1 and m_content2.
PopupRateUs& BuildPopupRateUs(UiBuilder& b, GameObject& canvas) {
    auto& popup = BuildPopupFrame<PopupRateUs>(b, canvas, "popup-rate-us", PopupType::RateUs,
                                               "RATE US", kRatePanelSize);
    GameObject& stars = b.Stretched(*popup.m_content, "content-stars");
    b.Text(stars, "text", "Do you enjoy BOPLI?", 36, kTop, {0, -10}, {540, 60}, HudStyle::kInk,
           false);
    for (int i = 0; i < PopupRateUs::kStars; ++i) {
        // The middle star, i = 2, sits at x = 0, the first at -216 and the last at 216. Object
        // names count from 1, while the handler's index counts from 0.
        GameObject& star = b.Node(stars, fmt::format("star-{}", i + 1), kCentre,
                                  {(i - 2) * (kStarSize + 8), -30}, {kStarSize, kStarSize});
        // The order of m_stars must match the index given to StarOnclick, because ActiveStar
        // lights the stars by their position in this list.
        popup.m_stars.push_back(&UiBuilder::Picture(star, HudIcons::Get(HudIcon::Star)));
        // i is captured by value, since each button needs its own index after the loop has ended.
        star.AddComponent<ui::Button>().onClick.Add([&popup, i] { popup.StarOnclick(i); });
    }
    GameObject& page = b.Stretched(*popup.m_content, "content-store");
    b.Text(page, "text", "Thank you! Tell others\nwith a rating on our page.", 34, kTop, {0, -10},
           {540, 120}, HudStyle::kInk, false);
    b.Button(page, "button-ok", kBottom, {0, 10}, {260, 100}, HudStyle::kGreen, HudIcon::Star,
             "RATE")
        .onClick.Add(&popup, &PopupRateUs::OkOnclick);
    popup.m_content1 = &stars;
    popup.m_content2 = &page;
    // The same state that Init sets on each showing, so the page is already hidden before the
    // popup is first enabled.
    page.SetActive(false);
    return popup;
}

PopupUnlockSkin& BuildPopupUnlockSkin(UiBuilder& b, GameObject& canvas) {
    auto& popup = BuildPopupFrame<PopupUnlockSkin>(
        b, canvas, "popup-unlock-skin", PopupType::UnlockSkin, "NEW SKIN", kUnlockPanelSize);
    GameObject& content = *popup.m_content;
    b.Text(content, "text", "You rescued a friend!", 34, kTop, {0, -4}, {480, 50}, HudStyle::kInk,
           false);
    BallUi& ball = StoreUiBuilder::BuildMenuBall(b, content, kCentre, {0, 20}, {220, 220});
    // The popup keeps the ball inside the menu ball, not the BallUi around it.
    popup.m_skin = ball.m_ball;
    b.Button(content, "button-get-free", kBottom, {0, 0}, {300, 100}, HudStyle::kOrange,
             HudIcon::Video, "GET IT")
        .onClick.Add(&popup, &PopupUnlockSkin::GetFreeOnclick);
    return popup;
}

}  // namespace bopli
