/*
 * Runs the store popup: it holds the parsed configuration, follows the coin total while shown and
 * keeps one tab selected. Opening starts a routine that switches the coins toggle on; the toggle's
 * change event leads to OnTabToggle, which shows the panel and fills a skin tab from m_config.
 * Init therefore has to come before a skin tab is selected, or its list is empty.
 */
#include "game/store/PopupStore.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/MainController.h"
#include "game/core/SoundManager.h"
#include "game/store/SkinActions.h"
#include "game/store/StoreTabs.h"
#include "game/store/Visibility.h"

namespace bopli {

void PopupStore::Init(const std::string& config) {
    m_config = StoreConfig::Parse(config);
}

void PopupStore::OnEnable() {
    m_whileShown.Add(MainController::updateCoinEvent, this, &PopupStore::OnUpdateCoin);
    // Subscribed first, so that a coin event raised by this call reaches the label.
    MainController::UpdateCoin(0);
    StartRoutine(SelectCoinsTab());
}

void PopupStore::OnDisable() {
    m_whileShown.Clear();
    // Every toggle off and every tab hidden, so that the next opening shows no stale tab and
    // switches the coins tab on afresh.
    for (int i = 0; i < kTabCount; ++i) {
        // Silent, because OnTabToggle answers a switch-off of the selected tab by turning it on
        // again.
        if (m_toggles[i])
            m_toggles[i]->SetIsOnWithoutNotify(false);
        Show(PanelOf(static_cast<Tab>(i)), false);
    }
}

void PopupStore::OnTabToggle(Tab tab, bool on) {
    if (!on) {
        // The selected tab cannot be switched off by a click. Other switch-offs need no work,
        // since the tab being switched on resets the rest.
        if (tab == m_selected && m_toggles[tab])
            m_toggles[tab]->SetIsOnWithoutNotify(true);
        return;
    }
    SoundManager::PlayClick();
    m_selected = tab;
    for (int i = 0; i < kTabCount; ++i) {
        if (m_toggles[i] && i != tab)
            m_toggles[i]->SetIsOnWithoutNotify(false);
        if (m_tabLabels[i])
            m_tabLabels[i]->color = i == tab ? m_activeColor : m_deactiveColor;
        Show(PanelOf(static_cast<Tab>(i)), false);
    }
    // Shown and filled after the hiding pass, because hiding the coin skins tab would stop the
    // routine that its Init starts.
    Show(PanelOf(tab), true);
    if (tab == PremiumSkins && m_tabPremiumSkins)
        m_tabPremiumSkins->Init(m_config.premium_skins);
    else if (tab == CoinSkins && m_tabCoinSkins)
        m_tabCoinSkins->Init(m_config.coin_skins);
    else if (tab == RescueSkins && m_tabRescueSkin)
        m_tabRescueSkin->Init(m_config.rescue_skins);
}

void PopupStore::OnUpdateCoin(int coin) {
    if (m_textCoin)
        m_textCoin->text = SkinActions::Coins(coin);
}

Routine PopupStore::SelectCoinsTab() {
    co_await NextFrame{};
    co_await NextFrame{};
    // Notifies, unlike the silent calls elsewhere, so that OnTabToggle selects the tab.
    if (m_toggles[Coins])
        m_toggles[Coins]->SetIsOn(true);
}

// Gives nullptr for a tab that is not set.
GameObject* PopupStore::PanelOf(Tab tab) const {
    switch (tab) {
        case Coins:
            return m_tabCoins;
        case PremiumSkins:
            return m_tabPremiumSkins ? &m_tabPremiumSkins->gameObject() : nullptr;
        case CoinSkins:
            return m_tabCoinSkins ? &m_tabCoinSkins->gameObject() : nullptr;
        case RescueSkins:
            return m_tabRescueSkin ? &m_tabRescueSkin->gameObject() : nullptr;
        case kTabCount:
            break;
    }
    return nullptr;
}

}  // namespace bopli
