#pragma once

#include "game/store/SkinCard.h"
#include "game/store/StoreConfig.h"

namespace bopli {

// A skin for coins in the store: buy it, or try it for an advert; once owned, wear it.
class StoreCoinSkinItem : public SkinCard {
public:
    ui::Button* m_buttonBuy = nullptr;  // interactable while the player has the coins
    ui::Text* m_textPrice = nullptr;
    CoinSkinConfig m_config;

    void Init(const CoinSkinConfig& config, bool active, bool selected);
    void OnClickBuy();

    int skin() const override { return m_config.skin; }

protected:
    void Redraw() override;
};

}  // namespace bopli
