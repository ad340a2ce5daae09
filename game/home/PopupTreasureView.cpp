// The treasure's skin prize, key row, chests and key advert, in the shared popup frame.
#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/home/PopupTreasure.h"
#include "game/home/PopupTreasureItem.h"
#include "game/ui/HudStyle.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiBuilder.h"

namespace bopli {

using namespace UiAnchors;

namespace {

constexpr Vector2 kTreasurePanelSize{680, 660};
// Nine chests in three columns fill three rows. The grid's height in BuildPopupTreasure writes
// that row count as a literal 3, so a change to either constant has to be carried there as well.
constexpr int kChests = 9;
constexpr int kColumns = 3;
constexpr Vector2 kChestSize{150, 100};
// With chests 100 high, a step of 110 leaves a gap of 10 between rows; the column step of 180
// leaves 30 between chests 150 wide.
constexpr float kRowStep = 110;
constexpr int kKeySlots = 9;
constexpr Color kTreasureWood = Color::Hex(0xA0522D);
constexpr Color kTreasureWoodDark = Color::Hex(0x6E3B1F);
constexpr Color kBand = Color::Hex(0xFFC83D);

// A chest: its body, the lid "cover" that swings open, and the prize "fx" behind it.
GameObject& BuildChest(UiBuilder& b, GameObject& parent, int index, Vector2 position,
                       PopupTreasure& popup) {
    // The index counts from 0 but the names from 1, so index 0 becomes "chest-1". The child names
    // below are the ones PopupTreasureItem knows its parts by, so a rename has to be made on both
    // sides.
    GameObject& chest =
        b.Node(parent, fmt::format("chest-{}", index + 1), kTop, position, kChestSize);
    UiBuilder::Fill(chest, kTreasureWoodDark, 16);
    // The margin of 6 against the lid's 4 keeps the prize panel 2 units inside the lid on each
    // side, so the closed lid covers it whole.
    GameObject& fx = b.Stretched(chest, "fx", 6);
    // Parts laid over the body give up raycasts so that a click on them reaches the chest, which
    // carries the button.
    UiBuilder::Fill(fx, HudStyle::kPanel, 12).raycastTarget = false;
    UiBuilder::Picture(b.Node(fx, "icon", kCentre, {0, 12}, {64, 64}), nullptr).raycastTarget =
        false;
    b.Text(fx, "text", "", 26, kBottom, {0, 2}, {140, 32}, HudStyle::kInk, false);
    GameObject& cover = b.Stretched(chest, "cover", 4);
    UiBuilder::Fill(cover, kTreasureWood, 14).raycastTarget = false;
    UiBuilder::Fill(b.Node(cover, "band", kCentre, {}, {kChestSize.x - 8, 18}), kBand, 4)
        .raycastTarget = false;
    UiBuilder::Fill(b.Node(cover, "lock", kCentre, {}, {30, 38}), kBand, 8).raycastTarget = false;
    auto& button = chest.AddComponent<ui::Button>();
    // Both captures are references, so the popup and the chest must live as long as the button;
    // the button sits on the chest itself, inside the popup.
    button.onClick.Add([&popup, &chest] { popup.ItemOnclick(chest); });
    chest.AddComponent<PopupTreasureItem>();
    return chest;
}

}  // namespace

// The frame comes first because it supplies the panel and the content node that the rest hangs
// from; the other parts are then built and handed to the popup through its fields.
PopupTreasure& BuildPopupTreasure(UiBuilder& b, GameObject& canvas) {
    auto& popup = BuildPopupFrame<PopupTreasure>(b, canvas, "popup-treasure", PopupType::Treasure,
                                                 "TREASURE", kTreasurePanelSize);
    GameObject& content = *popup.m_content;
    // The result of Find is used unchecked, so the shared frame must have a "button-close"
    // directly findable from its panel.
    popup.m_buttonBack = &popup.m_panel->transform().Find("button-close")->gameObject();

    GameObject& prize = b.Node(content, "skin-prize", kTopLeft, {0, 0}, {100, 100});
    UiBuilder::Fill(prize, HudStyle::kBlue, 50);
    popup.m_imageSkin =
        &UiBuilder::Picture(b.Node(prize, "avatar", kCentre, {}, {84, 84}), nullptr);
    popup.m_imageSkin->raycastTarget = false;

    GameObject& keys = b.Node(content, "keys", kTopRight, {0, -26}, {kKeySlots * 50.0f, 50});
    for (int i = 0; i < kKeySlots; ++i) {
        GameObject& slot =
            b.Node(keys, fmt::format("key-{}", i + 1), kLeft, {i * 50.0f, 0}, {48, 48});
        // Slots are stored from left to right and start with the false look. The last one begins
        // at 8 * 50 = 400 and ends at 448, within the row's 450.
        popup.m_imageKeys.push_back(&UiBuilder::Picture(slot, HudIcons::TreasureSlot(false)));
    }
    // The order matters to code that indexes this list: 0 is the true look of a slot, 1 the false
    // one.
    popup.m_spriteKeys = {HudIcons::TreasureSlot(true), HudIcons::TreasureSlot(false)};
    popup.m_spriteGifts = {HudIcons::Get(HudIcon::Heart), HudIcons::Get(HudIcon::Hearts),
                           HudIcons::Get(HudIcon::Coin)};

    GameObject& grid =
        b.Node(content, "chests", kTop, {0, -112}, {kColumns * 180.0f, 3 * kRowStep});
    for (int i = 0; i < kChests; ++i) {
        // Subtracting 1 centres the three columns on the grid's top anchor. Chest 5 is in column
        // 2, row 1, and lands at (180, -110).
        const Vector2 at{(i % kColumns - 1) * 180.0f, -(i / kColumns) * kRowStep};
        popup.m_objectItems.push_back(&BuildChest(b, grid, i, at, popup));
    }

    ui::Button& get = b.Button(content, "button-get-keys", kBottom, {0, 0}, {300, 72},
                               HudStyle::kOrange, HudIcon::Video, "+3 KEYS");
    get.onClick.Add(&popup, &PopupTreasure::GetKeyOnclick);
    popup.m_buttonGet = &get.gameObject();
    return popup;
}

}  // namespace bopli
