#pragma once

namespace bopli {

class GameObject;
class PopupManager;
class UiBuilder;

// Builds the popups of the home scene under `canvas` and hands them to the queue: one popup
// object per PopupType, the level-jump popup and the no-internet overlay. Each feature's
// popup has one line here.
void BuildHomePopups(UiBuilder& b, GameObject& canvas, PopupManager& manager);

}  // namespace bopli
