/*
 * Builds the common frame of a popup in two steps. CreateObject makes the backdrop object, the
 * caller adds its own Popup component to it, and Build then adds the panel, title, content rect,
 * close button and key navigation. Build also stores the parts in the popup's fields.
 */
#include "game/ui/PopupFrame.h"

#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/HudStyle.h"
#include "game/ui/UiBuilder.h"

namespace bopli {

using namespace UiAnchors;

GameObject& PopupFrame::CreateObject(UiBuilder& b, GameObject& canvas, const std::string& name) {
    GameObject& object = b.Stretched(canvas, name);
    UiBuilder::Fill(object, HudStyle::kBackdrop, 0);
    return object;
}

void PopupFrame::Build(UiBuilder& b, GameObject& object, Popup& popup, PopupType type,
                       const std::string& title, Vector2 panelSize) {
    // Each side is capped on its own: a request for 800x600 becomes 680x600.
    panelSize = {std::min(panelSize.x, kMaxPanelSize.x), std::min(panelSize.y, kMaxPanelSize.y)};
    GameObject& panel = b.Node(object, "panel", kCentre, {}, panelSize);
    UiBuilder::Fill(panel, HudStyle::kPanel, 40);
    GameObject& ribbon = b.Node(panel, "title", kTop, {0, 0}, {panelSize.x, kTitleHeight});
    UiBuilder::Fill(ribbon, HudStyle::kBlue, 40).raycastTarget = false;
    popup.m_title = &UiBuilder::Label(ribbon, title, 48);

    GameObject& content = b.Stretched(panel, "content");
    // The top gives up the title plus half an inset. A 660x600 panel leaves 660 - 64 = 596 by 600
    // - 32 - 96 - 16 = 456.
    ui::RectTransform::Of(content).SetOffsets({kContentInset, kContentInset},
                                              {-kContentInset, -kTitleHeight - kContentInset / 2});

    // A large touch target around a smaller round button, centred on the panel's corner.
    GameObject& close =
        b.Node(panel, "button-close", kTopRight, kCentre, {-24, -24}, {kCloseSize, kCloseSize});
    // Fully transparent, but still the image that takes the pointer over the whole 140 units; the
    // visible disc takes none.
    UiBuilder::Fill(close, Color(1, 1, 1, 0), 0);
    GameObject& disc = b.Node(close, "disc", kCentre, {}, {92, 92});
    UiBuilder::Fill(disc, HudStyle::kRed, 46).raycastTarget = false;
    UiBuilder::Picture(b.Node(disc, "icon", kCentre, {}, {60, 60}), HudIcons::Get(HudIcon::Close));
    auto& button = close.AddComponent<ui::Button>();
    button.targetGraphic = disc.GetComponent<ui::Image>();
    // CloseOnclick is virtual, so a popup that overrides it gets its own version called here.
    button.onClick.Add(&popup, &Popup::CloseOnclick);

    // Keys and gamepads work its controls; backing out presses the close button while it shows.
    auto& navigator = object.AddComponent<ui::FocusNavigator>();
    navigator.spacePresses = true;
    // The active check lets a popup block backing out by hiding its close button.
    navigator.onBack = [&button] {
        if (button.gameObject().activeInHierarchy())
            button.Submit();
    };

    popup.m_type = type;
    popup.m_panel = &panel;
    popup.m_content = &content;
}

}  // namespace bopli
