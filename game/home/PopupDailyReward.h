#pragma once

#include <vector>

#include "game/ui/Popup.h"

namespace bopli {

class UiBuilder;
namespace ui {
class Button;
}

// The seven-day calendar: one reward per local calendar day, in the table's order. Missed
// days neither reset nor skip it; after the seventh claim nothing more is offered.
class PopupDailyReward : public Popup {
public:
    static constexpr const char* KEY_COUNT = "daily-rewards-count";
    static constexpr const char* KEY_TIME = "daily-rewards-time";
    static constexpr int kDays = 7;
    static constexpr float kClaimDelaySeconds = 3;

    struct DayReward {
        int coin = 0;
        int heart = 0;
        int skin = 0;  // 0: none; a skin day's reward does not double
    };
    // The reward of day `index` (0-based) at `ratio` (1 plain, 2 doubled); none past the table.
    static DayReward RewardOf(int index, int ratio);

    std::vector<GameObject*> m_days;  // tiles with the optional children "glow" and "check"
    ui::Button* m_buttonClaim = nullptr;
    ui::Button* m_buttonClaimX2 = nullptr;
    ui::Button* m_buttonClaimSkin = nullptr;
    int m_count = -1;
    double m_time = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Whether the local date of the last stored claim differs from today's.
    bool HasReward() const override;

    void ClaimOnclick();
    void ClaimX2Onclick();
    void OnClaimX2();
    void ClaimReward(int ratio);

private:
    void Load();
    void Save() const;
    void Claim(int ratio);
    void LayOut();
    Routine ShowClaimLater();

    RoutineId m_claimLater = 0;
};

// The popup in the shared frame under `canvas`, hidden.
PopupDailyReward& BuildPopupDailyReward(UiBuilder& b, GameObject& canvas);

}  // namespace bopli
