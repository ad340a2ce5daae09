// The daily reward's calendar and buttons, in the shared popup frame.
#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/home/PopupDailyReward.h"
#include "game/home/PopupParts.h"
#include "game/ui/HudStyle.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiBuilder.h"

namespace bopli {

using namespace UiAnchors;

namespace {

// Four tiles and three gaps take 4 * 128 + 3 * 12 = 548 units across, which has to stay within the
// panel's 660 if a tile or the gap is widened.
constexpr Vector2 kDailyRewardPanelSize{660, 640};
constexpr Vector2 kTileSize{128, 158};
constexpr float kTileGap = 12;
constexpr Color kDailyRewardGlow = Color::Hex(0xFFC83D);
constexpr Color kTile = Color::Hex(0xFFE2B8);

// Caption for a day without a skin: with both amounts set, the coin text and the heart count are
// joined by "+". Otherwise coins win if there are any, and the heart form is the fallback, so two
// zeros would read "x0".
std::string AmountText(const PopupDailyReward::DayReward& reward) {
    if (reward.coin && reward.heart)
        return fmt::format("{}+{}", PopupParts::CoinText(reward.coin), reward.heart);
    return reward.coin ? PopupParts::CoinText(reward.coin) : fmt::format("x{}", reward.heart);
}

// A day's tile: the glow behind, the card with its day, picture and amount, the tick on top of
// the picture's right side, clear of the day's name above it and the amount below it.
GameObject& BuildTile(UiBuilder& b, GameObject& content, int index, Vector2 position) {
    GameObject& tile = b.Node(content, fmt::format("day-{}", index + 1), kTop, position, kTileSize);
    // Larger than the tile by 16 units, so a rim of 8 shows on every side of the card. It hangs on
    // the tile rather than the card, as "check" does, because the popup expects both among the
    // tile's own children.
    UiBuilder::Fill(b.Node(tile, "glow", kCentre, {}, kTileSize + Vector2{16, 16}),
                    kDailyRewardGlow, 26);
    GameObject& card = b.Stretched(tile, "card");
    UiBuilder::Fill(card, kTile, 20);
    b.Text(card, "day", fmt::format("DAY {}", index + 1), 24, kTop, {0, -6}, {120, 32},
           HudStyle::kInk, false);
    // Ratio 1 gives the plain amounts, so the calendar shows the reward before any doubling.
    const PopupDailyReward::DayReward reward = PopupDailyReward::RewardOf(index, 1);
    GameObject& icon = b.Node(card, "icon", kCentre, {0, 4}, {72, 72});
    // The skin is tested first: a day that has one shows only its portrait, whatever coins or
    // hearts go with it. The picture starts empty and ShowAvatar is handed it to fill.
    if (reward.skin) {
        ui::Image& portrait = UiBuilder::Picture(icon, nullptr);
        PopupParts::ShowAvatar(reward.skin, &portrait, false);
        b.Text(card, "amount", "SKIN", 24, kBottom, {0, 8}, {124, 30});
    } else {
        // A day with both coins and hearts gets the coin picture; the hearts then appear only in
        // the caption.
        UiBuilder::Picture(icon, HudIcons::Get(reward.coin ? HudIcon::Coin : HudIcon::Heart));
        b.Text(card, "amount", AmountText(reward), 22, kBottom, {0, 8}, {124, 30});
    }
    GameObject& check = b.Node(tile, "check", kCentre, {36, -10}, {48, 48});
    UiBuilder::Fill(check, HudStyle::kGreen, 24);
    UiBuilder::Picture(b.Node(check, "tick", kCentre, {}, {36, 36}), HudIcons::Get(HudIcon::Star));
    return tile;
}

}  // namespace

PopupDailyReward& BuildPopupDailyReward(UiBuilder& b, GameObject& canvas) {
    auto& popup =
        BuildPopupFrame<PopupDailyReward>(b, canvas, "popup-daily-reward", PopupType::DailyReward,
                                          "DAILY REWARD", kDailyRewardPanelSize);
    GameObject& content = *popup.m_content;
    const float step = kTileSize.x + kTileGap;
    for (int k = 0; k < PopupDailyReward::kDays; ++k) {
        const bool topRow = k < 4;
        // Centres each row on x = 0 with a step of 140. Days 1 to 4 get columns -1.5 to 1.5, so x
        // is -210, -70, 70, 210; days 5 to 7 get -1 to 1, so -140, 0, 140, one row lower at y =
        // -178.
        const float column = topRow ? k - 1.5f : k - 5.0f;
        const float y = topRow ? 0 : -(kTileSize.y + kTileGap + 8);
        // Pushed in day order, so m_days[k] is the tile of RewardOf(k, ...).
        popup.m_days.push_back(&BuildTile(b, content, k, {column * step, y}));
    }
    popup.m_buttonClaimX2 = &b.Button(content, "button-claim-x2", kBottom, {-130, 0}, {240, 96},
                                      HudStyle::kOrange, HudIcon::Video, "CLAIM X2");
    popup.m_buttonClaimX2->onClick.Add(&popup, &PopupDailyReward::ClaimX2Onclick);
    popup.m_buttonClaim = &b.Button(content, "button-claim", kBottom, {130, 0}, {240, 96},
                                    HudStyle::kGreen, HudIcon::Gift, "CLAIM");
    popup.m_buttonClaim->onClick.Add(&popup, &PopupDailyReward::ClaimOnclick);
    // Spans x from -140 to 140 and so overlaps both other buttons: it can be shown only in their
    // place. It shares ClaimOnclick with the plain claim, since a skin day has no doubled variant.
    popup.m_buttonClaimSkin = &b.Button(content, "button-claim-skin", kBottom, {0, 0}, {280, 96},
                                        HudStyle::kGreen, HudIcon::Bag, "GET SKIN");
    popup.m_buttonClaimSkin->onClick.Add(&popup, &PopupDailyReward::ClaimOnclick);
    return popup;
}

}  // namespace bopli
