#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/core/LevelResult.h"
#include "game/core/PopupType.h"

namespace bopli {

// Static event hub of the menus and of every change to the player's stock outside a level.
// Each operation changes the model first, then raises its event.
class MainController {
public:
    // The data of a popup request: the store configuration text for Store, none otherwise.
    using PopupPayload = std::optional<std::string>;

    static inline Event<PopupType, PopupPayload> openPopupEvent;
    static inline Event<PopupType> closePopupEvent;
    static inline Event<> showMainUIEvent;
    static inline Event<int> updateCoinEvent;
    static inline Event<int> updateHeartEvent;
    static inline Event<int> updateStoreSkinEvent;
    static inline Event<int, int> changeSkinEvent;
    static inline Event<std::optional<LevelResult>> updateLevelResultEvent;
    static inline Event<> claimX2DailyRewardEvent;
    static inline Event<> showDailyRewardEvent;
    static inline Event<> noVideoRewardEvent;
    static inline Event<int> bonusHeartEvent;
    static inline Event<int> bonusCoinEvent;
    static inline Event<> resetUiEvent;
    static inline Event<bool> activeLoadingEvent;
    static inline Event<int> trySkinUIEvent;
    static inline Event<> updateSpinEvent;
    static inline Event<> doLuckySpinEvent;
    static inline Event<> updateKeyTreasureEvent;

    static constexpr const char* kLoadingScene = "Loading";

    static void LoadConfig(const std::string& storeConfig);
    // False (and the loading scene opens) when the configuration was never loaded.
    static bool ConfigLoaded();
    static void UpdateUI();
    static void OpenPopup(PopupType type);
    static void ClosePopup(PopupType type);
    static void ShowMainUI();
    static void UpdateCoin(int coin);
    static void UpdateHeart(int heart);
    static void BuyCoinSkin(int coin, int skin);
    // Wears `skin` and saves the progress at once, so that a quit keeps the choice.
    static void SelectSkin(int skin);
    static void TrySkin(int skin);
    static void TrySkinUI(int skin);
    static void ClaimX2DailyReward();
    static void CheckAndShowDailyReward();
    static void SkipLevel();
    static void X2LevelReward();
    static void ShowNoVideoReward();
    static void BonusHeart(int heart);
    static void BonusCoin(int coin);
    static void ActiveLoading(bool active);
    static void UpdateSpin(int quantity);
    static void DoLuckySpin();
    static void UpdateKeyTreasure(int key);
};

}  // namespace bopli
