#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/PopupType.h"

namespace bopli {

class Popup;

// A waiting popup request.
struct PopupData {
    PopupType pType = PopupType::Store;
    std::optional<std::string> data;
};

// The home scene's popup queue: shows at most one popup at a time. A request while a popup is
// open waits, oldest first, and opens once the open one has finished closing; after the last
// close the home panel comes back (MainController::ShowMainUI). Also shows the no-internet
// overlay while the device is offline (when the model asks for it), and opens the hidden
// level-jump popup after taps on the left, centre and right hidden buttons, each within
// kCheatResetSeconds of the one before.
class PopupManager : public Component {
public:
    static constexpr float kCheatResetSeconds = 1;

    // Each popup object carries a Popup and has a child "panel".
    GameObject* m_store = nullptr;
    GameObject* m_dailyReward = nullptr;
    GameObject* m_luckySpin = nullptr;
    GameObject* m_rateUs = nullptr;
    GameObject* m_unlockSkin = nullptr;
    GameObject* m_treasure = nullptr;
    GameObject* m_shop = nullptr;
    GameObject* m_leaderBoard = nullptr;
    GameObject* m_cheat = nullptr;
    GameObject* m_noInternet = nullptr;

    void Awake() override;
    void Update() override;

    void OnOpenPopup(PopupType type, std::optional<std::string> data);
    void OnClosePopup(PopupType type);
    void OnShowDailyReward();
    void OpenPopup(PopupType type, const std::optional<std::string>& data);

    void CheatLeftOnclick();
    void CheatCenterOnclick();
    void CheatRightOnclick();

    // The popup object of a type, or null (3, 4 and values outside the table have none).
    GameObject* PopupOf(PopupType type) const;
    const std::vector<PopupData>& queue() const { return m_queue; }
    const std::vector<GameObject*>& openPopups() const { return m_prev; }

private:
    void RestartCheatReset();
    Routine CheatReset();

    std::vector<PopupData> m_queue;
    std::vector<GameObject*> m_prev;
    std::vector<GameObject*> m_closing;  // open popups whose close tween runs
    int m_cheatCounter = -1;
    RoutineId m_cheatReset = 0;
};

}  // namespace bopli
