#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/ui/Popup.h"

namespace bopli {

class UiBuilder;

// The frame every popup of the home uses. Under `canvas` it builds a hidden object `name`
// covering the screen with the dimmed backdrop, holding the box "panel" of `panelSize` in the
// middle: the title along its top, a round close button (a 140-unit touch target) on its
// top-right corner bound to Popup::CloseOnclick, and "content", the rect below the title
// (inset kContentInset from the sides and the bottom) for the popup's own controls. A
// FocusNavigator on the object lets keys and gamepads work the controls; backing out (Escape,
// the east button) presses the close button while it is shown.
//
// A panel of at most kMaxPanelSize fits the canvas in landscape (1280x720) and in portrait
// (720x1280).
//
//   auto& store = BuildPopupFrame<PopupStore>(b, canvas, "popup-store", PopupType::Store,
//                                             "STORE", {660, 600});
//   b.Button(*store.m_content, "button-buy", ...);
struct PopupFrame {
    static constexpr Vector2 kMaxPanelSize{680, 660};
    static constexpr float kTitleHeight = 96;
    static constexpr float kContentInset = 32;
    static constexpr float kCloseSize = 140;

    // Builds the frame and fills in `popup`'s type, panel, content and title.
    static void Build(UiBuilder& b, GameObject& object, Popup& popup, PopupType type,
                      const std::string& title, Vector2 panelSize);
    static GameObject& CreateObject(UiBuilder& b, GameObject& canvas, const std::string& name);
};

template <typename T>
T& BuildPopupFrame(UiBuilder& b, GameObject& canvas, const std::string& name, PopupType type,
                   const std::string& title, Vector2 panelSize = PopupFrame::kMaxPanelSize) {
    GameObject& object = PopupFrame::CreateObject(b, canvas, name);
    T& popup = object.AddComponent<T>();
    PopupFrame::Build(b, object, popup, type, title, panelSize);
    object.SetActive(false);
    return popup;
}

}  // namespace bopli
