/*
 * Builds the object trees of the skin store, its item cards, the skin changer and the menu ball,
 * and wires their buttons to the components. The item builders double as prefabs: SkinTab stores
 * them in the tab, which calls on them for each item it creates. Shared layout lives in the
 * templates Card, SkinTab and Offer, and the public builders add what a kind has beyond that.
 * Objects that depend on state start hidden; the components show them later.
 */
#include "game/store/StoreUiBuilder.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ObjectSkeletons.h"
#include "game/render/BallGraphic.h"
#include "game/store/BallStoreUi.h"
#include "game/store/BallUi.h"
#include "game/store/ChangeSkinUI.h"
#include "game/store/ItemGrid.h"
#include "game/store/PopupStore.h"
#include "game/store/StoreCoinSkinItem.h"
#include "game/store/StorePremiumSkinItem.h"
#include "game/store/StoreRescueSkinItem.h"
#include "game/store/StoreTabs.h"
#include "game/store/TrySkinCoin.h"
#include "game/store/TrySkinPremium.h"
#include "game/store/TrySkinRescue.h"
#include "game/ui/HudStyle.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiBuilder.h"

namespace bopli::StoreUiBuilder {

using namespace UiAnchors;

namespace {

constexpr Vector2 kStoreCardSize{170, 206};
// The two slots start 52 apart and are 46 high, which leaves a gap of 6. Buttons placed in the
// same slot cover each other, so a card's state should show one per slot.
constexpr Vector2 kSlotSize{158, 46};
constexpr Vector2 kUpperSlot{0, 58};
constexpr Vector2 kLowerSlot{0, 6};
constexpr Color kPurple = Color::Hex(0x8E5BD8);
constexpr float kTabHeight = 60;
// As tall as the changer, so that top and bottom anchors inside a panel match the changer's own
// edges.
constexpr Vector2 kOfferSize{200, kChangerSize.y};
constexpr Vector2 kOfferButton{190, 64};

// Finds a button's label by its child name "text"; nullptr if there is no such child.
ui::Text* CaptionOf(ui::Button& button) {
    Transform* text = button.transform().Find("text");
    return text ? text->gameObject().GetComponent<ui::Text>() : nullptr;
}

// What every item has: the card, the ball in the skin, the worn mark, the wear, try and
// coins-advert buttons.
template <typename Item>
Item& Card(UiBuilder& b, GameObject* parent, const std::string& name) {
    GameObject& card = b.Node(parent, name, kTopLeft, kTopLeft, {}, kStoreCardSize);
    UiBuilder::Fill(card, HudStyle::kInk.WithAlpha(0.08f), 22);
    // Hidden as a template; StoreSkinTab::CopyItem shows the copy.
    card.SetActive(false);
    auto& item = card.AddComponent<Item>();
    // The handlers are members of SkinCard, so they are bound through a pointer to that base and
    // one template serves the three item types.
    SkinCard* actions = &item;

    GameObject& ball = b.Node(card, "ball", kTop, {0, 0}, {150, 112});
    item.m_ball = &ObjectSkeletons::Add(ball, "ball");
    ball.AddComponent<BallGraphic>();
    // Shares the card's skeleton: SkinCard::Dress sets the skin on it while BallStoreUi drives its
    // animations.
    ball.AddComponent<BallStoreUi>().m_ball = item.m_ball;

    GameObject& check = b.Node(card, "check", kTopLeft, {6, -6}, {72, 30});
    // The mark is decoration and takes no pointer input.
    UiBuilder::Fill(check, HudStyle::kGreen, 15).raycastTarget = false;
    UiBuilder::Label(check, "WORN", 18);
    item.m_check = &check;

    item.m_buttonSelect = &b.Button(card, "button-select", kBottom, kUpperSlot, kSlotSize,
                                    HudStyle::kBlue, HudIcon::Right, "WEAR");
    item.m_buttonSelect->onClick.Add(actions, &SkinCard::OnclickSelect);
    item.m_buttonTry = &b.Button(card, "button-try", kBottom, kLowerSlot, kSlotSize, kPurple,
                                 HudIcon::Video, "TRY");
    item.m_buttonTry->onClick.Add(actions, &SkinCard::OnclickTry);
    // Shares the lower slot with the try button.
    item.m_buttnAds = &b.Button(card, "button-ads", kBottom, kLowerSlot, kSlotSize,
                                HudStyle::kOrange, HudIcon::Video, "500");
    item.m_buttnAds->onClick.Add(actions, &SkinCard::OnclickAds);
    // The caption is kept so that Dress can replace "500" with the amount in the device's
    // language.
    item.m_textAds = CaptionOf(*item.m_buttnAds);
    return item;
}

// A skin tab: a clipped grid of items with the page arrows beside it.
template <typename Tab>
Tab& SkinTab(UiBuilder& b, GameObject& parent, const std::string& name, Prefab item) {
    GameObject& panel = b.Stretched(parent, name);
    // Leaves 72 free at the top: the tab row's 60 and a gap of 12.
    ui::RectTransform::Of(panel).SetOffsets({0, 0}, {0, -kTabHeight - 12});
    auto& tab = panel.AddComponent<Tab>();
    // The tab keeps the builder, not a finished object, and makes its items from it on each
    // rebuild.
    tab.m_item = std::move(item);

    GameObject& viewport = b.Stretched(panel, "viewport");
    // Keeps 76 free on the right: 68 for the pager and a gap of 8.
    ui::RectTransform::Of(viewport).SetOffsets({0, 0}, {-76, 0});
    viewport.AddComponent<ui::Mask>();
    GameObject& content = b.Stretched(viewport, "content");
    auto& grid = content.AddComponent<ItemGrid>();
    // Has to equal the card's own size, because ItemGrid sets every child to m_cellSize and the
    // parts of a card are placed for kStoreCardSize. With gaps of 10, a width of 530 holds (530 +
    // 10) / 180 = 3 columns.
    grid.m_cellSize = kStoreCardSize;
    grid.m_spacing = {10, 10};
    tab.m_content = &content;

    GameObject& pager = b.Node(panel, "pager", kRight, {}, {68, 320});
    // The arrows act on the grid directly; the tab takes no part in paging beyond going back to
    // the first page on a rebuild.
    b.Button(pager, "button-previous", kTop, {}, {68, 68}, HudStyle::kBlue, HudIcon::Left)
        .onClick.Add(&grid, &ItemGrid::PreviousPage);
    // Figures in the store are drawn as every figure of the game: white, outlined.
    grid.m_pageLabel = &UiBuilder::Label(b.Node(pager, "page", kCentre, {}, {68, 40}), "1/1", 24);
    b.Button(pager, "button-next", kBottom, {}, {68, 68}, HudStyle::kBlue, HudIcon::Right)
        .onClick.Add(&grid, &ItemGrid::NextPage);
    // Hidden until PopupStore::OnTabToggle selects it.
    panel.SetActive(false);
    return tab;
}

// The tab for coins earned by adverts: three equal offers, whose buttons all call the same handler
// of TabStoreCoins.
GameObject& CoinsTab(UiBuilder& b, GameObject& parent) {
    GameObject& panel = b.Stretched(parent, "tab-coins");
    ui::RectTransform::Of(panel).SetOffsets({0, 0}, {0, -kTabHeight - 12});
    auto& tab = panel.AddComponent<TabStoreCoins>();
    b.Text(panel, "text", "Watch a short video to get coins", 30, kTop, {0, -8}, {600, 50},
           HudStyle::kInk, false);
    for (int i = 0; i < 3; ++i) {
        // Centres at -196, 0 and 196; with a width of 180 that leaves 16 between offers.
        GameObject& offer = b.Node(panel, "offer-" + std::to_string(i), kCentre,
                                   {-196.0f + 196 * i, -30}, {180, 260});
        UiBuilder::Fill(offer, HudStyle::kInk.WithAlpha(0.08f), 24).raycastTarget = false;
        UiBuilder::Picture(b.Node(offer, "coin", kTop, {0, -20}, {96, 96}),
                           HudIcons::Get(HudIcon::Coin));
        // TabStoreCoins::OnEnable looks this child up by name to write the amount, so the two
        // names must stay the same.
        b.Text(offer, "text-coin-ads", "500", 40, kCentre, {0, -10}, {160, 50});
        ui::Button& button = b.Button(offer, "button-video", kBottom, {0, 16}, {150, 60},
                                      HudStyle::kGreen, HudIcon::Video, "FREE");
        button.onClick.Add(&tab, &TabStoreCoins::CoinAdsOnclick);
        // The amount sits on the offer; the offer stands for the button.
        tab.m_buttons.push_back(&offer);
    }
    panel.SetActive(false);
    return panel;
}

// A try-skin panel between the changer's arrows: wear and try share the spot, the price sits
// under them.
template <typename Panel>
Panel& Offer(UiBuilder& b, GameObject& changer, const std::string& name) {
    GameObject& object = b.Node(changer, name, kCentre, {}, kOfferSize);
    auto& panel = object.AddComponent<Panel>();
    SkinCard* actions = &panel;
    // Wear and try sit on the same spot, which works because SkinItemView::Offer shows at most one
    // of them. The ball, the worn mark and the coins-advert button are not made here; those fields
    // stay null, as SkinCard permits.
    panel.m_buttonSelect = &b.Button(object, "button-select", kTop, {}, kOfferButton,
                                     HudStyle::kBlue, HudIcon::Right, "WEAR");
    panel.m_buttonSelect->onClick.Add(actions, &SkinCard::OnclickSelect);
    panel.m_buttonTry =
        &b.Button(object, "button-try", kTop, {}, kOfferButton, kPurple, HudIcon::Video, "TRY");
    panel.m_buttonTry->onClick.Add(actions, &SkinCard::OnclickTry);
    // ChangeSkinUI decides which group's panel is shown; the three overlap in the centre.
    object.SetActive(false);
    return panel;
}

// Makes one toggle per value of PopupStore::Tab and stores it with its label at the same index,
// which is how OnTabToggle finds them.
void Tabs(UiBuilder& b, GameObject& content, PopupStore& store) {
    // Follows the order of PopupStore::Tab. The loop runs to kTabCount, so a new tab needs a
    // caption here too, or the read goes past the end.
    static constexpr const char* kCaptions[] = {"COINS", "PREMIUM", "SKINS", "RESCUE"};
    GameObject& row = b.Node(content, "tabs", kTop, {}, {616, kTabHeight});
    for (int i = 0; i < PopupStore::kTabCount; ++i) {
        // A step of 154 and a width of 146 leave 8 between toggles; the fourth starts at 462 and
        // ends at 608, inside the row's 616.
        GameObject& object = b.Node(row, std::string("toggle-") + kCaptions[i], kLeft,
                                    {i * 154.0f, 0}, {146, kTabHeight});
        UiBuilder::Fill(object, HudStyle::kGrey, 18);
        auto& on = UiBuilder::Fill(b.Stretched(object, "on"), HudStyle::kBlue, 18);
        // Lets the press go to the toggle's own fill beneath.
        on.raycastTarget = false;
        store.m_tabLabels[i] = &UiBuilder::Label(b.Stretched(object, "text", 6), kCaptions[i], 26,
                                                 store.m_deactiveColor, false);
        auto& toggle = object.AddComponent<ui::Toggle>();
        toggle.graphic = &on;
        // Starts switched off, and silently; PopupStore switches the coins toggle on after it
        // opens, and that has to be a real change to raise the event.
        toggle.SetIsOnWithoutNotify(false);
        const auto tab = static_cast<PopupStore::Tab>(i);
        // `tab` is captured by value, since it is a local of this pass through the loop; the store
        // is captured by reference and has to outlive the toggle.
        toggle.onValueChanged.Add([&store, tab](bool isOn) { store.OnTabToggle(tab, isOn); });
        store.m_toggles[i] = &toggle;
    }
}

}  // namespace

// Adds the buy button in the upper slot, the place of the wear button: a skin is bought first and
// worn once owned.
GameObject& BuildCoinItem(Scene& scene, GameObject* parent) {
    // A prefab is called with just a scene and a parent, so it makes its own UiBuilder.
    UiBuilder b(scene);
    auto& item = Card<StoreCoinSkinItem>(b, parent, "item-coin-skin");
    item.m_buttonBuy = &b.Button(item.gameObject(), "button-buy", kBottom, kUpperSlot, kSlotSize,
                                 HudStyle::kOrange, HudIcon::Coin, "0");
    // The cast names the class that declares the handler, as the SkinCard pointer does in Card.
    item.m_buttonBuy->onClick.Add(static_cast<CoinSkinCard*>(&item), &CoinSkinCard::OnClickBuy);
    // The buy button's caption doubles as the price label.
    item.m_textPrice = CaptionOf(*item.m_buttonBuy);
    return item.gameObject();
}

GameObject& BuildPremiumItem(Scene& scene, GameObject* parent) {
    UiBuilder b(scene);
    return Card<StorePremiumSkinItem>(b, parent, "item-premium-skin").gameObject();
}

// Adds the get-free button and the unlock text. Both use the upper slot along with the wear
// button, as a rescue skin goes from locked to free to owned and needs one of them at a time.
GameObject& BuildRescueItem(Scene& scene, GameObject* parent) {
    UiBuilder b(scene);
    auto& item = Card<StoreRescueSkinItem>(b, parent, "item-rescue-skin");
    item.m_buttonGetFree = &b.Button(item.gameObject(), "button-get-free", kBottom, kUpperSlot,
                                     kSlotSize, HudStyle::kGreen, HudIcon::Video, "FREE");
    item.m_buttonGetFree->onClick.Add(static_cast<RescueSkinCard*>(&item),
                                      &RescueSkinCard::OnClickGetFree);
    // Starts empty, because the level is not known before the item has its entry.
    GameObject& unlock = b.Text(item.gameObject(), "text-unlock", "", 19, kBottom, kUpperSlot,
                                kSlotSize, HudStyle::kInk, false);
    item.m_textUnlock = unlock.GetComponent<ui::Text>();
    return item.gameObject();
}

// Assembles the popup on the common frame and fills in the fields PopupStore works with. The
// configuration is not needed yet: it arrives through PopupStore::Init, and the skin tabs stay
// empty until they are selected.
PopupStore& BuildPopupStore(UiBuilder& b, GameObject& canvas) {
    auto& store = BuildPopupFrame<PopupStore>(b, canvas, "popup-store", PopupType::Store, "STORE");
    GameObject& panel = *store.m_panel;
    // Placed on the panel and not in the content, so the total stays visible whichever tab is
    // open.
    GameObject& coins = b.Node(panel, "coins", kTopLeft, {22, -18}, {200, 60});
    UiBuilder::Fill(coins, HudStyle::kPill, 30).raycastTarget = false;
    UiBuilder::Picture(b.Node(coins, "icon", kLeft, {6, 0}, {50, 50}),
                       HudIcons::Get(HudIcon::Coin));
    store.m_textCoin =
        &UiBuilder::Label(b.Node(coins, "text", kRight, {-12, 0}, {130, 46}), "0", 30);

    GameObject& content = *store.m_content;
    Tabs(b, content, store);
    store.m_tabCoins = &CoinsTab(b, content);
    store.m_tabPremiumSkins =
        &SkinTab<TabStorePremiumSkins>(b, content, "tab-premium-skins", BuildPremiumItem);
    store.m_tabCoinSkins = &SkinTab<TabStoreCoinSkins>(b, content, "tab-coin-skins", BuildCoinItem);
    store.m_tabRescueSkin =
        &SkinTab<TabStoreRescueSkins>(b, content, "tab-rescue-skins", BuildRescueItem);
    return store;
}

// Builds the arrows, the caption and one offer panel per skin group, then hands the panels to
// ChangeSkinUI. Coin and rescue panels get extra parts that their card classes expect; the premium
// panel needs nothing beyond Offer.
ChangeSkinUI& BuildChangeSkinUI(UiBuilder& b, GameObject& parent, Vector2 anchor,
                                Vector2 position) {
    GameObject& object = b.Node(parent, "try-skin-ui", anchor, position, kChangerSize);
    auto& changer = object.AddComponent<ChangeSkinUI>();
    b.Button(object, "button-left", kLeft, {}, {60, 60}, HudStyle::kOrange, HudIcon::Left)
        .onClick.Add(&changer, &ChangeSkinUI::LeftOnclick);
    b.Button(object, "button-right", kRight, {}, {60, 60}, HudStyle::kOrange, HudIcon::Right)
        .onClick.Add(&changer, &ChangeSkinUI::RightOnclick);

    // Takes the same 190 by 64 spot at the top as the panels' buttons and is made before them. A
    // worn skin offers neither wear nor try, which leaves the caption in that place.
    b.Text(object, "caption", "SKINS", 30, kTop, {0, 0}, {190, 64});
    changer.m_premium = &Offer<TrySkinPremium>(b, object, "try-skin-premium");
    auto& coin = Offer<TrySkinCoin>(b, object, "try-skin-coin");
    // Sits at the bottom of the panel, clear of the buttons at the top.
    GameObject& price = b.Node(coin.gameObject(), "price", kBottom, {}, {190, 44});
    UiBuilder::Picture(b.Node(price, "icon", kLeft, {}, {40, 40}), HudIcons::Get(HudIcon::Coin));
    coin.m_textPrice = &UiBuilder::Label(b.Node(price, "text", kRight, {}, {140, 40}), "0", 30);
    coin.m_buttonBuy = &b.Button(coin.gameObject(), "button-buy", kTop, {}, kOfferButton,
                                 HudStyle::kOrange, HudIcon::Coin, "BUY");
    coin.m_buttonBuy->onClick.Add(static_cast<CoinSkinCard*>(&coin), &CoinSkinCard::OnClickBuy);
    // Wired but hidden, because it lies exactly over the wear and try buttons.
    coin.m_buttonBuy->gameObject().SetActive(false);
    changer.m_coin = &coin;

    auto& rescue = Offer<TrySkinRescue>(b, object, "try-skin-rescue");
    rescue.m_buttonGetFree = &b.Button(rescue.gameObject(), "button-get-free", kTop, {},
                                       kOfferButton, HudStyle::kGreen, HudIcon::Video, "FREE");
    rescue.m_buttonGetFree->onClick.Add(static_cast<RescueSkinCard*>(&rescue),
                                        &RescueSkinCard::OnClickGetFree);
    // Hidden for the same reason as the buy button of the coin panel.
    rescue.m_buttonGetFree->gameObject().SetActive(false);
    GameObject& unlock =
        b.Text(rescue.gameObject(), "text-unlock", "", 22, kBottom, {}, {kOfferSize.x, 44});
    // Starts hidden and without text; the label is kept in m_textUnlock for the card to fill.
    unlock.SetActive(false);
    rescue.m_textUnlock = unlock.GetComponent<ui::Text>();
    changer.m_rescue = &rescue;
    return changer;
}

// Builds the ball alone, with its skeleton, the graphic that draws it and the BallUi that animates
// it. BallUi gets the skeleton through m_ball, since its animations play on that.
BallUi& BuildMenuBall(UiBuilder& b, GameObject& parent, Vector2 anchor, Vector2 position,
                      Vector2 size) {
    GameObject& object = b.Node(parent, "ball", anchor, position, size);
    auto& skeleton = ObjectSkeletons::Add(object, "ball");
    object.AddComponent<BallGraphic>();
    auto& ball = object.AddComponent<BallUi>();
    ball.m_ball = &skeleton;
    return ball;
}

}  // namespace bopli::StoreUiBuilder
