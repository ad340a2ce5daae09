/*
 * Creates the home popups, most of them through their own builders and two, the level jump and the
 * offline block, right here. BuildHomePopups runs the builders one after another and stores the
 * resulting objects in the manager, which works with them from then on.
 */
#include "game/home/HomePopups.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/home/PopupCheat.h"
#include "game/home/PopupDailyReward.h"
#include "game/home/PopupLeaderBoard.h"
#include "game/home/PopupLuckySpin.h"
#include "game/home/PopupManager.h"
#include "game/home/PopupRateUs.h"
#include "game/home/PopupShopSpecial.h"
#include "game/home/PopupTreasure.h"
#include "game/home/PopupUnlockSkin.h"
#include "game/store/PopupStore.h"
#include "game/store/StoreUiBuilder.h"
#include "game/ui/HudStyle.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiBuilder.h"

namespace bopli {

using namespace UiAnchors;

namespace {

// The script sits on the panel and the controls on the card inside it; the input field and both
// buttons are tied to that one script.
GameObject& BuildCheat(UiBuilder& b, GameObject& canvas) {
    GameObject& panel = b.Panel(canvas, "popup-cheat", {560, 420}, "GO TO LEVEL");
    GameObject& card = UiBuilder::CardOf(panel);
    auto& cheat = panel.AddComponent<PopupCheat>();

    GameObject& box = b.Node(card, "input", kCentre, {0, 40}, {360, 96});
    UiBuilder::Fill(box, Color::White(), 20);
    auto& field = box.AddComponent<ui::InputField>();
    GameObject& textObject =
        b.Text(box, "text", "", 44, kCentre, {}, {320, 70}, HudStyle::kInk, false);
    field.textComponent = textObject.GetComponent<ui::Text>();
    field.placeholder = &UiBuilder::Label(b.Node(box, "placeholder", kCentre, {}, {320, 70}),
                                          "Level", 40, HudStyle::kGrey, false);
    field.caret =
        &UiBuilder::Fill(b.Node(textObject, "caret", kRight, {}, {4, 48}), HudStyle::kInk, 0);
    // Six characters reach 999999 at most, which fits an int with room to spare.
    field.maxLength = 6;
    field.contentType = ui::InputField::ContentType::IntegerNumber;
    cheat.m_input = &field;

    b.Button(card, "button-ok", kBottom, {-130, 32}, {220, 140}, HudStyle::kGreen, HudIcon::Right,
             "OK")
        .onClick.Add(&cheat, &PopupCheat::OkOnclick);
    b.Button(card, "button-close", kBottom, {130, 32}, {220, 140}, HudStyle::kRed, HudIcon::Close,
             "CLOSE")
        .onClick.Add(&cheat, &PopupCheat::CloseOnlick);
    return panel;
}

// This block gets no script and no button here, so it is shown and hidden from outside, through
// the pointer stored in the manager.
GameObject& BuildNoInternet(UiBuilder& b, GameObject& canvas) {
    GameObject& block = b.Panel(canvas, "popup-no-internet", {560, 300}, "NO INTERNET");
    b.Text(UiBuilder::CardOf(block), "text", "Connect to the internet to keep playing", 30, kCentre,
           {0, -30}, {480, 120}, HudStyle::kInk, false);
    return block;
}

}  // namespace

// Build order is draw order here too, so the no-internet block, made last, lies over the other
// popups. The manager gets plain pointers, so the objects have to stay alive as long as it uses
// them.
void BuildHomePopups(UiBuilder& b, GameObject& canvas, PopupManager& manager) {
    manager.m_store = &StoreUiBuilder::BuildPopupStore(b, canvas).gameObject();
    manager.m_dailyReward = &BuildPopupDailyReward(b, canvas).gameObject();
    manager.m_luckySpin = &BuildPopupLuckySpin(b, canvas).gameObject();
    manager.m_rateUs = &BuildPopupRateUs(b, canvas).gameObject();
    manager.m_unlockSkin = &BuildPopupUnlockSkin(b, canvas).gameObject();
    manager.m_treasure = &BuildPopupTreasure(b, canvas).gameObject();
    manager.m_shop = &BuildPopupShopSpecial(b, canvas).gameObject();
    manager.m_leaderBoard = &BuildPopupLeaderBoard(b, canvas).gameObject();
    manager.m_cheat = &BuildCheat(b, canvas);
    manager.m_noInternet = &BuildNoInternet(b, canvas);
}

}  // namespace bopli
