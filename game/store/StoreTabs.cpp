/*
 * Fills the store's tabs from the configuration lists. A skin tab clears its content, copies the
 * item template once per entry and gives the copy the entry with its state from MainModel. Premium
 * and rescue items are made in one go, coin items by a routine spread over frames. From then on
 * the items keep themselves up to date through skin events.
 */
#include "game/store/StoreTabs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstant.h"
#include "game/core/MainModel.h"
#include "game/services/AdsManager.h"
#include "game/store/ItemGrid.h"
#include "game/store/SkinActions.h"
#include "game/store/StoreCoinSkinItem.h"
#include "game/store/StorePremiumSkinItem.h"
#include "game/store/StoreRescueSkinItem.h"

namespace bopli {

void StoreSkinTab::ClearItems(std::size_t count) {
    if (!m_content)
        return;
    if (auto* grid = m_content->GetComponent<ItemGrid>()) {
        grid->FirstPage();
        // Set before the first item arrives, so that the page count is right while a routine is
        // still adding.
        grid->m_itemCount = static_cast<int>(count);
    }
    for (Transform* child : m_content->transform().children())
        GameObject::Destroy(&child->gameObject());
}

GameObject& StoreSkinTab::CopyItem() {
    GameObject& item = gameObject().scene().Instantiate(m_item, m_content);
    // The item builders leave the card hidden, so the copy has to be switched on.
    item.SetActive(true);
    return item;
}

void TabStorePremiumSkins::Init(const std::vector<PremiumSkinConfig>& list) {
    ClearItems(list.size());
    for (const PremiumSkinConfig& entry : list) {
        if (auto* item = CopyItem().GetComponent<StorePremiumSkinItem>())
            item->Init(entry, true, entry.skin == MainModel::currentSkin);
    }
}

void TabStoreCoinSkins::Init(const std::vector<CoinSkinConfig>& list) {
    // Ends a creation still under way, so that two routines never fill the same content.
    StopRoutine(m_creating);
    m_creating = StartRoutine(CreateItems(list));
}

// Takes the list by value, because the routine goes on after Init has returned and must not depend
// on the caller's reference.
Routine TabStoreCoinSkins::CreateItems(std::vector<CoinSkinConfig> list) {
    co_await NextFrame{};
    ClearItems(list.size());
    for (const CoinSkinConfig& entry : list) {
        // Progress is read when the item is made, so a skin bought while the tab is filling shows
        // as owned.
        if (auto* item = CopyItem().GetComponent<StoreCoinSkinItem>())
            item->Init(entry, MainModel::HasSkin(entry.skin), entry.skin == MainModel::currentSkin);
        co_await NextFrame{};
    }
}

// Strictly below: at map level 10 an entry of level 9 is reached and one of level 10 is still
// locked.
void TabStoreRescueSkins::Init(const std::vector<RescueSkinConfig>& list) {
    ClearItems(list.size());
    const int mapLevel = MainModel::GetMapLevel();
    for (const RescueSkinConfig& entry : list) {
        if (auto* item = CopyItem().GetComponent<StoreRescueSkinItem>())
            item->Init(entry, MainModel::HasSkin(entry.skin), entry.skin == MainModel::currentSkin,
                       entry.level < mapLevel);
    }
}

void TabStoreCoins::OnEnable() {
    for (GameObject* button : m_buttons) {
        // The name has to match the child made by the UI builder; a button without it is skipped.
        Transform* text = button ? button->transform().Find("text-coin-ads") : nullptr;
        if (auto* label = text ? text->gameObject().GetComponent<ui::Text>() : nullptr)
            label->text = SkinActions::Coins(GameConstant::BONUS_COIN_ADS);
    }
}

void TabStoreCoins::CoinAdsOnclick() {
    AdsManager::ShowVideoReward(GameConstant::ADS_COINS_500, {}, nullptr);
}

}  // namespace bopli
