#pragma once

#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/StoreConfig.h"

namespace bopli {

class TrySkinCoin;
class TrySkinPremium;
class TrySkinRescue;

// An entry of the skin changer's list; monostate is the empty slot that stands for a worn skin
// the store does not list.
using SkinEntry = std::variant<std::monostate, PremiumSkinConfig, CoinSkinConfig, RescueSkinConfig>;

// The skin of an entry; 0 for the empty slot.
int SkinOf(const SkinEntry& entry);

// The result screen's skin changer: two arrows step through every configured skin, those not
// owned first, then the worn one, then the owned ones. The home ball previews the skin in view
// and the panel of its group offers to wear it or to try it.
class ChangeSkinUI : public Component {
public:
    TrySkinPremium* m_premium = nullptr;
    TrySkinCoin* m_coin = nullptr;
    TrySkinRescue* m_rescue = nullptr;
    std::vector<SkinEntry> m_skins;
    int m_index = 0;

    void Awake() override;

    void LeftOnclick();
    void RightOnclick();

    // Builds the list afresh from the store configuration and the progress model.
    void UpdateSkins();

private:
    void ShowEntry();
    void OnUpdateStoreSkin(int skin);
    void OnChangeSkin(int oldSkin, int newSkin);
};

}  // namespace bopli
