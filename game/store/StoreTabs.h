#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "game/core/StoreConfig.h"

namespace bopli {

// A skin tab of the store: copies of the item template `m_item` under `m_content`, one per
// entry of its group, rebuilt every time the tab is selected (from the first page when the
// content is an ItemGrid).
class StoreSkinTab : public Component {
public:
    Prefab m_item;  // builds an object carrying the tab's item component
    GameObject* m_content = nullptr;

protected:
    // Empties the content; an ItemGrid goes back to its first page and counts its pages by
    // `count`, the items the tab is about to add.
    void ClearItems(std::size_t count);
    // A copy of the template under the content, shown.
    GameObject& CopyItem();
};

// Premium skins, all at once; each counts as owned.
class TabStorePremiumSkins : public StoreSkinTab {
public:
    void Init(const std::vector<PremiumSkinConfig>& list);
};

// Coin skins, the largest group: one item per frame, so that opening the tab does not stall a
// frame. Hiding the tab stops the creation.
class TabStoreCoinSkins : public StoreSkinTab {
public:
    void Init(const std::vector<CoinSkinConfig>& list);

private:
    Routine CreateItems(std::vector<CoinSkinConfig> list);

    RoutineId m_creating = 0;
};

// Rescue skins, all at once; reached when the entry's level is below the map level.
class TabStoreRescueSkins : public StoreSkinTab {
public:
    void Init(const std::vector<RescueSkinConfig>& list);
};

// The coins tab: advert buttons for 500 coins, each showing the amount in its child
// "text-coin-ads" when the tab is shown.
class TabStoreCoins : public Component {
public:
    std::vector<GameObject*> m_buttons;

    void OnEnable() override;
    // Bound to the buttons; plays no click.
    void CoinAdsOnclick();
};

}  // namespace bopli
