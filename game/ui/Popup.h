#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/core/PopupType.h"

namespace bopli {

namespace ui {
class Text;
}

// A popup of the home screen, on the object BuildPopupFrame makes: a dimmed backdrop over the
// whole screen (it takes the pointer, so the home below is blocked) holding the box "panel",
// which has the title, the close button and the "content" rect the popup fills in.
//
// The popup queue (PopupManager) shows the object and scales its panel open, and scales it
// closed and hides the object; nothing else shows or hides popups. A popup therefore sets
// itself up in OnEnable and tears down in OnDisable (subscribing to the menu hub in
// m_whileShown, which its OnDisable clears), and closes itself with CloseOnclick, which asks
// the hub (MainController::ClosePopup).
class Popup : public Component {
public:
    static constexpr float kTweenSeconds = 0.25f;

    PopupType m_type = PopupType::Store;
    GameObject* m_panel = nullptr;    // the box: scaled 0 to 1 on open, 1 to 0 on close
    GameObject* m_content = nullptr;  // the rect under the title
    ui::Text* m_title = nullptr;

    // The request's data, handed over before the popup is shown: the store configuration
    // text for Store (MainController::OpenPopup), nothing for the others.
    virtual void Init(const std::string& data);
    // Whether the popup has something to give now: the daily reward answers whether a reward
    // is due (PopupManager::OnShowDailyReward).
    virtual bool HasReward() const { return true; }

    // The close button: plays "click", then MainController::ClosePopup(m_type).
    virtual void CloseOnclick();

    // Scales the panel of a popup object (its child "panel") open: 0 to 1, out-back.
    static Tween Open(GameObject& popup);
    // Scales it closed, 1 to 0, in-back; then runs `done`.
    static Tween Close(GameObject& popup, std::function<void()> done);

protected:
    Subscriptions m_whileShown;
};

}  // namespace bopli
