#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "game/ui/Popup.h"

namespace bopli {

class UiBuilder;
namespace ui {
class Button;
class Text;
}  // namespace ui

// The prize wheel. A spin from the stock, or one earned by advert, turns it 60 to 70 tenths
// of a turn over 6 s; the prize is the segment whose area meets the arrow's when it stops.
class PopupLuckySpin : public Popup {
public:
    static constexpr int kSegments = 10;
    static constexpr float kSegmentDegrees = 36;
    static constexpr int kMinSteps = 60;
    static constexpr int kMaxSteps = 70;
    static constexpr float kTurnSeconds = 6;

    GameObject* m_spin = nullptr;  // the wheel
    ui::Button* m_buttonSpin = nullptr;
    ui::Button* m_buttonSpinAds = nullptr;
    ui::Text* m_textSpinCount = nullptr;
    GameObject* m_arrow = nullptr;
    std::vector<GameObject*> m_rewards;  // on the wheel; each named by its prize key
    GameObject* m_result = nullptr;      // with "content" holding the prize icons
    ui::Text* m_textResult = nullptr;
    GameObject* m_buttonX2Reward = nullptr;
    GameObject* m_buttonNoThank = nullptr;
    GameObject* m_buttonGot = nullptr;
    bool m_spining = false;
    std::optional<std::string> m_reward;
    ObjectRef m_soundSpin;

    void OnEnable() override;
    void OnDisable() override;

    void OnUpdateSpin();
    void OnSpin();
    void SpinOnclick();
    void SpinAdsOnclick();
    void X2RewardOnclick();
    void GotOnclick();
    // Stops a turning wheel without a prize (the spin is spent) and closes.
    void CloseOnclick() override;

    void Spin();
    void SpinComplete();
    void ShowResult(const std::optional<std::string>& reward);
    int UnlockRandomSkin();

private:
    void SetSpinButtonsInteractable(bool interactable);
    void StopTurn();

    Tween m_turn;
};

// The popup in the shared frame under `canvas`, hidden.
PopupLuckySpin& BuildPopupLuckySpin(UiBuilder& b, GameObject& canvas);

}  // namespace bopli
