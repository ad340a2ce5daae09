// The leaderboard popup's controls, in the shared popup frame.
#include "engine/ui/Button.h"
#include "engine/ui/DragScroll.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/home/PopupLeaderBoard.h"
#include "game/ui/HudStyle.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiBuilder.h"

namespace bopli {

using namespace UiAnchors;

namespace {

// The list's width leaves 40 units of panel on either side. Seven rows of 46 make the visible part
// of a list 322 high; longer lists are scrolled.
constexpr Vector2 kPanelSize{640, 660};
constexpr float kListWidth = 560;
constexpr float kRowHeight = 46;
constexpr int kRowsShown = 7;

// A row template: its background, then rank, name and the board's value from left to right.
Prefab RowTemplate(const std::string& valueName) {
    // The name is captured by value because the template is called long after RowTemplate has
    // returned. For the same reason it makes its own builder from the scene it is handed.
    return [valueName](Scene& scene, GameObject* parent) -> GameObject& {
        UiBuilder b(scene);
        // Anchored to the parent's top, which is what lets AddRow place rows with a negative y.
        // The height set here is also the one AddRow reads back to space them.
        GameObject& row = b.Node(*parent, "item", kTop, {}, {kListWidth, kRowHeight});
        // White is only a start: AddRow paints the background in one of two alternating colours.
        UiBuilder::Fill(row, Color::White(), 10);
        // Offsets and widths of the three texts repeat those of the captions in BuildTab; change
        // both together or the columns no longer line up.
        b.Text(row, "rank", "", 26, kLeft, {12, 0}, {70, kRowHeight - 8});
        b.Text(row, "name", "", 26, kCentre, {-20, 0}, {300, kRowHeight - 8});
        b.Text(row, valueName, "", 26, kRight, {-12, 0}, {140, kRowHeight - 8});
        // Handed out inactive; AddRow switches each copy on.
        row.SetActive(false);
        return row;
    };
}

// A tab: the column captions over a clipped list whose rows the popup adds.
GameObject& BuildTab(UiBuilder& b, GameObject& content, const std::string& name,
                     const std::string& valueCaption, GameObject*& container) {
    GameObject& tab = b.Node(content, name, kTop, {0, -84}, {kListWidth, 430});
    GameObject& captions = b.Node(tab, "captions", kTop, {}, {kListWidth, 36});
    b.Text(captions, "rank", "#", 24, kLeft, {12, 0}, {70, 32}, HudStyle::kInk, false);
    b.Text(captions, "name", "PLAYER", 24, kCentre, {-20, 0}, {300, 32}, HudStyle::kInk, false);
    b.Text(captions, "value", valueCaption, 24, kRight, {-12, 0}, {140, 32}, HudStyle::kInk, false);
    // Starts 40 below the tab's top, just clear of the 36-high captions, and ends at 362 of the
    // tab's 430.
    GameObject& viewport =
        b.Node(tab, "viewport", kTop, {0, -40}, {kListWidth, kRowHeight * kRowsShown});
    viewport.AddComponent<ui::Mask>();
    // Starts with no height, since AddRow extends it with each row. The reference parameter stores
    // it straight into the popup's own field.
    container = &b.Node(viewport, "container", kTop, {}, {kListWidth, 0});
    // Dragging in the viewport moves the container, while the mask above cuts off whatever lies
    // outside the seven visible rows.
    viewport.AddComponent<ui::DragScroll>().content = &ui::RectTransform::Of(*container);
    return tab;
}

}  // namespace

PopupLeaderBoard& BuildPopupLeaderBoard(UiBuilder& b, GameObject& canvas) {
    auto& popup = BuildPopupFrame<PopupLeaderBoard>(
        b, canvas, "popup-leaderboard", PopupType::LeaderBoard, "LEADERBOARD", kPanelSize);
    GameObject& content = *popup.m_content;
    popup.m_toggleLevel = &b.Switch(content, "toggle-level", {-90, 222}, "LEVEL");
    popup.m_toggleCoin = &b.Switch(content, "toggle-coin", {90, 222}, "COINS");
    // Both tabs occupy the same place and both are left active here; SelectTab shows one and hides
    // the other, so it has to run before the popup is seen.
    popup.m_tabLevel = &BuildTab(b, content, "tab-level", "LEVEL", popup.m_levelContainer);
    popup.m_tabCoin = &BuildTab(b, content, "tab-coin", "COINS", popup.m_coinContainer);
    // The names given here must match the child names AddRow looks up for each board, or the
    // values stay blank.
    popup.m_levelItem = RowTemplate("level");
    popup.m_coinItem = RowTemplate("coin");

    // The player's bar, fixed at the bottom outside both tabs, so it stays while they switch.
    // OnRank fills the "0" texts, and OnEnable resets them and hides the bar.
    GameObject& own = b.Node(content, "own", kBottom, {}, {kListWidth, 56});
    popup.m_own = &own;
    UiBuilder::Fill(own, HudStyle::kBlue, 16);
    b.Text(own, "caption", "YOUR RANK", 26, kLeft, {16, 0}, {180, 44});
    popup.m_myRank =
        b.Text(own, "rank", "0", 30, kCentre, {-20, 0}, {140, 44}).GetComponent<ui::Text>();
    popup.m_myValue =
        b.Text(own, "value", "0", 30, kRight, {-16, 0}, {180, 44}).GetComponent<ui::Text>();

    popup.m_loading = &b.Text(content, "loading", "LOADING...", 36, kCentre, {0, 0}, {400, 60},
                              HudStyle::kInk, false);

    // Built as one node, so ShowOffline and Load can switch the message, the hint and the retry
    // button together.
    GameObject& offline = b.Node(content, "offline", kCentre, {0, -10}, {kListWidth, 260});
    b.Text(offline, "text", "CAN'T REACH THE SERVER", 34, kTop, {0, 0}, {kListWidth, 50},
           HudStyle::kInk, false);
    b.Text(offline, "hint", "Check the connection and try again", 26, kTop, {0, -56},
           {kListWidth, 40}, HudStyle::kGrey, false);
    popup.m_buttonRetry = &b.Button(offline, "button-retry", kBottom, {0, 20}, {280, 110},
                                    HudStyle::kGreen, HudIcon::Restart, "RETRY");
    popup.m_buttonRetry->onClick.Add(&popup, &PopupLeaderBoard::RetryOnclick);
    offline.SetActive(false);
    popup.m_offline = &offline;
    // With both toggles off, the first OnEnable can switch the level tab on as a change, which is
    // what starts the first load.
    popup.m_toggleLevel->SetIsOnWithoutNotify(false);
    popup.m_toggleCoin->SetIsOnWithoutNotify(false);
    return popup;
}

}  // namespace bopli
