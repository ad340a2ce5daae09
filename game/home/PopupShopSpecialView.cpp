// The special shop's coin total and three offer cards, in the shared popup frame.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/PopupShopSpecial.h"
#include "game/ui/HudStyle.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiBuilder.h"

namespace bopli {

using namespace UiAnchors;

namespace {

constexpr Vector2 kShopSpecialPanelSize{680, 580};
constexpr Vector2 kShopSpecialCardSize{192, 340};
// Distance between the left edges of neighbouring cards. At a width of 192 it leaves gaps of 16,
// and three cards span 2 * 208 + 192 = 608 of the panel's 680. A wider card needs a larger step,
// and then perhaps a wider panel.
constexpr float kCardStep = 208;
constexpr Color kCard = Color::Hex(0xFFE2B8);

// A card: its caption and picture over the button that takes the offer.
GameObject& BuildCard(UiBuilder& b, GameObject& content, const char* name, float x,
                      const char* caption) {
    // x shifts the card sideways from the bottom anchor of the content; 0 is the middle card.
    GameObject& card = b.Node(content, name, kBottom, {x, 0}, kShopSpecialCardSize);
    UiBuilder::Fill(card, kCard, 24);
    b.Text(card, "caption", caption, 26, kTop, {0, -10}, {180, 34}, HudStyle::kInk, false);
    return card;
}

ui::Image& CardPicture(UiBuilder& b, GameObject& card, std::shared_ptr<const Sprite> sprite) {
    ui::Image& picture =
        UiBuilder::Picture(b.Node(card, "icon", kCentre, {0, 30}, {120, 120}), std::move(sprite));
    // The picture is decoration and must not catch pointer input on the card.
    picture.raycastTarget = false;
    return picture;
}

ui::Button& CardButton(UiBuilder& b, GameObject& card, Color color, HudIcon icon,
                       const std::string& caption) {
    return b.Button(card, "button", kBottom, {0, 14}, {170, 84}, color, icon, caption);
}

}  // namespace

// Builds the controls and stores in the popup the ones that PopupShopSpecial changes later. The
// figures written here are placeholders, which OnEnable replaces with the drawn offer and the
// current total.
PopupShopSpecial& BuildPopupShopSpecial(UiBuilder& b, GameObject& canvas) {
    auto& popup = BuildPopupFrame<PopupShopSpecial>(b, canvas, "popup-shop", PopupType::Shop,
                                                    "SPECIAL SHOP", kShopSpecialPanelSize);
    GameObject& content = *popup.m_content;

    GameObject& total = b.Node(content, "total-coin", kTop, {0, 0}, {260, 56});
    UiBuilder::Fill(total, HudStyle::kPill, 28);
    UiBuilder::Picture(b.Node(total, "icon", kLeft, {6, 0}, {48, 48}),
                       HudIcons::Get(HudIcon::Coin));
    popup.m_textTotalCoin =
        b.Text(total, "text", "0", 30, kRight, {-16, 0}, {190, 44}).GetComponent<ui::Text>();

    GameObject& skin = BuildCard(b, content, "item-skin", -kCardStep, "NEW SKIN");
    // Starts without a sprite, because the skin is not drawn until the popup is enabled;
    // ShowAvatar fills the picture then.
    popup.m_iconItem1 = &CardPicture(b, skin, nullptr);
    popup.m_buttonItem1 = &CardButton(b, skin, HudStyle::kOrange, HudIcon::Video, "FREE");
    popup.m_buttonItem1->onClick.Add(&popup, &PopupShopSpecial::Item1Onclick);

    GameObject& coins = BuildCard(b, content, "item-coin", 0, "COINS");
    // The coin picture is fixed, so no pointer to it is kept; only the amount below it changes.
    CardPicture(b, coins, HudIcons::Get(HudIcon::Coin));
    popup.m_textItem2 =
        b.Text(coins, "amount", "+0", 32, kCentre, {0, -56}, {180, 40}).GetComponent<ui::Text>();
    popup.m_buttonItem2 = &CardButton(b, coins, HudStyle::kOrange, HudIcon::Video, "FREE");
    popup.m_buttonItem2->onClick.Add(&popup, &PopupShopSpecial::Item2Onclick);

    GameObject& heart = BuildCard(b, content, "item-heart", kCardStep, "1 HEART");
    CardPicture(b, heart, HudIcons::Get(HudIcon::Heart));
    // The caption of this button is the price, so it doubles as the text that OnEnable rewrites.
    popup.m_buttonItem3 = &CardButton(b, heart, HudStyle::kGreen, HudIcon::Coin, "0");
    popup.m_buttonItem3->onClick.Add(&popup, &PopupShopSpecial::Item3Onclick);
    // Relies on UiBuilder giving the button a child named "text". Find's result is used directly,
    // so renaming that child means changing this lookup too.
    popup.m_priceItem3 = popup.m_buttonItem3->gameObject()
                             .transform()
                             .Find("text")
                             ->gameObject()
                             .GetComponent<ui::Text>();
    return popup;
}

}  // namespace bopli
