/*
 * Supplies the default close button handling of popups and the two tweens that scale a popup's
 * panel, working from the popup's object and not from its Popup component.
 */
#include "game/ui/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/MainController.h"
#include "game/core/SoundManager.h"

namespace bopli {

namespace {

Transform* PanelOf(GameObject& popup) {
    return popup.transform().Find("panel");
}

}  // namespace

void Popup::Init(const std::string&) {}

void Popup::CloseOnclick() {
    SoundManager::PlayClick();
    MainController::ClosePopup(m_type);
}

Tween Popup::Open(GameObject& popup) {
    Transform* panel = PanelOf(popup);
    if (!panel)
        return {};
    panel->SetLocalScale({0, 0, 1});
    return Tweens::Scale(*panel, 1, kTweenSeconds).SetEase(Ease::OutBack);
}

Tween Popup::Close(GameObject& popup, std::function<void()> done) {
    Transform* panel = PanelOf(popup);
    // With no panel there is nothing to animate, so done runs at once and a caller waiting for it
    // still moves on.
    if (!panel) {
        done();
        return {};
    }
    panel->SetLocalScale({1, 1, 1});
    return Tweens::Scale(*panel, 0, kTweenSeconds)
        .SetEase(Ease::InBack)
        .OnComplete([done = std::move(done)] { done(); });
}

}  // namespace bopli
