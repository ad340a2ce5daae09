#pragma once

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "game/services/LeaderBoardRecords.h"
#include "game/ui/Popup.h"

namespace bopli {

class UiBuilder;
namespace ui {
class Button;
class Text;
class Toggle;
}  // namespace ui

// The leaderboard popup: a level tab and a coin tab, each listing the rows of the latest
// result, built one per frame, with the player's own rank and value below once a list has
// come. The loading indicator stays up until a list is drawn. When the shown tab gets no list
// (the server is out of reach, or refused), a notice says so and offers a retry, which logs in
// again first when the client is not logged in; a login that succeeds while the popup is
// shown fetches the shown tab's list again.
class PopupLeaderBoard : public Popup {
public:
    static constexpr uint32_t kEvenRowColor = 0xF3A86E;
    static constexpr uint32_t kOddRowColor = 0xF7C394;

    GameObject* m_tabLevel = nullptr;
    GameObject* m_tabCoin = nullptr;
    GameObject* m_levelContainer = nullptr;
    GameObject* m_coinContainer = nullptr;
    // Row templates: a background image with the texts "rank", "name" and "level" or "coin".
    Prefab m_levelItem;
    Prefab m_coinItem;
    ui::Toggle* m_toggleLevel = nullptr;
    ui::Toggle* m_toggleCoin = nullptr;
    ui::Text* m_myRank = nullptr;
    ui::Text* m_myValue = nullptr;
    GameObject* m_loading = nullptr;
    GameObject* m_own = nullptr;      // the player's rank and value
    GameObject* m_offline = nullptr;  // the notice with the retry button
    ui::Button* m_buttonRetry = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnToggleLevel(bool on);
    void OnToggleCoin(bool on);
    void OnRank(LeaderBoard type, std::shared_ptr<const RankResponse> data);
    void OnLogin();
    void OnLoginFailed();
    void RetryOnclick();

private:
    // Switches a tab on: the other goes off, as in a group where one is always on.
    void SelectTab(LeaderBoard type);
    // Asks for the shown tab's list, the loading indicator up.
    void Load();
    void ShowOffline();
    Routine FillBoard(LeaderBoard type, std::shared_ptr<const RankResponse> data);
    void AddRow(GameObject& container, const Prefab& item, const RankInfo& row, int position,
                const RankInfo& player, LeaderBoard type);

    LeaderBoard m_shown = LeaderBoard::Level;
};

// The popup in the shared popup frame under `canvas`, hidden.
PopupLeaderBoard& BuildPopupLeaderBoard(UiBuilder& b, GameObject& canvas);

}  // namespace bopli
