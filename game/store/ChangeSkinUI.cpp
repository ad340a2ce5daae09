/*
 * Lets the player step through the store's skins one at a time, showing the matching card and
 * previewing the skin. UpdateSkins builds the list from the store configuration and points m_index
 * at the worn skin; the arrow handlers move the index and call ShowEntry. Awake must run first,
 * because ShowEntry indexes the list without checking it.
 */
#include "game/store/ChangeSkinUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/store/TrySkinCoin.h"
#include "game/store/TrySkinPremium.h"
#include "game/store/TrySkinRescue.h"
#include "game/store/Visibility.h"

namespace bopli {

// The empty alternative has no skin member, so it is told apart at compile time and reads as 0,
// which ShowEntry takes as nothing to show.
int SkinOf(const SkinEntry& entry) {
    return std::visit(
        [](const auto& e) {
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, std::monostate>)
                return 0;
            else
                return e.skin;
        },
        entry);
}

void ChangeSkinUI::Awake() {
    Listen(MainController::updateStoreSkinEvent, this, &ChangeSkinUI::OnUpdateStoreSkin);
    Listen(MainController::changeSkinEvent, this, &ChangeSkinUI::OnChangeSkin);
    UpdateSkins();
}

void ChangeSkinUI::LeftOnclick() {
    const int count = static_cast<int>(m_skins.size());
    // Wraps around: with 5 entries, going left from 0 leads to 4.
    m_index = m_index - 1 < 0 ? count - 1 : m_index - 1;
    ShowEntry();
}

void ChangeSkinUI::RightOnclick() {
    const int count = static_cast<int>(m_skins.size());
    m_index = m_index + 1 >= count ? 0 : m_index + 1;
    ShowEntry();
}

void ChangeSkinUI::UpdateSkins() {
    const StoreConfig config = StoreConfig::Parse(MainModel::storeConfig);
    std::vector<SkinEntry> notOwned, owned;
    // Stays empty when the worn skin is in none of the three lists. It is pushed all the same, so
    // m_skins has at least one entry.
    SkinEntry worn;
    auto sort = [&](const auto& list) {
        for (const auto& entry : list) {
            if (entry.skin == MainModel::currentSkin)
                worn = entry;
            else
                (MainModel::HasSkin(entry.skin) ? owned : notOwned).push_back(entry);
        }
    };
    sort(config.premium_skins);
    sort(config.coin_skins);
    sort(config.rescue_skins);

    // The order is skins not owned, then the worn one, then the other owned ones: right from the
    // worn skin leads to owned skins, left to those still to get.
    m_skins = std::move(notOwned);
    m_skins.push_back(worn);
    m_skins.insert(m_skins.end(), owned.begin(), owned.end());
    auto current = std::find_if(m_skins.begin(), m_skins.end(), [](const SkinEntry& e) {
        return SkinOf(e) == MainModel::currentSkin;
    });
    m_index = current == m_skins.end() ? 0 : static_cast<int>(current - m_skins.begin());
}

void ChangeSkinUI::ShowEntry() {
    // All cards are hidden first, so at most one is visible whichever kind of entry comes next.
    Show(m_premium, false);
    Show(m_coin, false);
    Show(m_rescue, false);
    const SkinEntry& entry = m_skins[m_index];
    const int skin = SkinOf(entry);
    if (skin == 0)
        return;
    const bool worn = skin == MainModel::currentSkin;
    if (const auto* premium = std::get_if<PremiumSkinConfig>(&entry); premium && m_premium) {
        Show(m_premium, true);
        m_premium->Init(*premium, true, worn);
    } else if (const auto* coin = std::get_if<CoinSkinConfig>(&entry); coin && m_coin) {
        Show(m_coin, true);
        m_coin->Init(*coin, MainModel::HasSkin(skin), worn);
    } else if (const auto* rescue = std::get_if<RescueSkinConfig>(&entry); rescue && m_rescue) {
        Show(m_rescue, true);
        // Strictly below: a rescue skin with level 5 passes true once GetMapLevel() returns 6, not
        // at 5.
        m_rescue->Init(*rescue, MainModel::HasSkin(skin), worn,
                       rescue->level < MainModel::GetMapLevel());
    }
    MainController::TrySkinUI(skin);
}

void ChangeSkinUI::OnUpdateStoreSkin(int) {
    UpdateSkins();
}

void ChangeSkinUI::OnChangeSkin(int, int) {
    UpdateSkins();
}

}  // namespace bopli
