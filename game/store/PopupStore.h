#pragma once

#include <array>

#include "engine/core/Color.h"
#include "game/core/StoreConfig.h"
#include "game/ui/Popup.h"

namespace bopli {

class TabStoreCoinSkins;
class TabStorePremiumSkins;
class TabStoreRescueSkins;

namespace ui {
class Text;
class Toggle;
}  // namespace ui

// The skin store: a tab of coin adverts and one tab per group of the store configuration, the
// player's coin total over them. It opens on the coins tab; a skin tab is rebuilt every time
// it is selected.
class PopupStore : public Popup {
public:
    enum Tab { Coins, PremiumSkins, CoinSkins, RescueSkins, kTabCount };

    std::array<ui::Toggle*, kTabCount> m_toggles{};  // one on at a time
    GameObject* m_tabCoins = nullptr;
    TabStorePremiumSkins* m_tabPremiumSkins = nullptr;
    TabStoreCoinSkins* m_tabCoinSkins = nullptr;
    TabStoreRescueSkins* m_tabRescueSkin = nullptr;
    std::array<ui::Text*, kTabCount> m_tabLabels{};
    ui::Text* m_textCoin = nullptr;
    Color m_activeColor = Color::White();
    Color m_deactiveColor = Color::Hex(0x2B2D42);
    StoreConfig m_config;

    // Parses the store configuration text.
    void Init(const std::string& config) override;

    void OnEnable() override;
    void OnDisable() override;

    // Bound to the tab toggles: switching one on selects its tab; switching the selected one
    // off keeps it selected.
    void OnTabToggle(Tab tab, bool on);
    void OnUpdateCoin(int coin);

    Tab selected() const { return m_selected; }

private:
    Routine SelectCoinsTab();
    GameObject* PanelOf(Tab tab) const;

    Tab m_selected = Coins;
};

}  // namespace bopli
