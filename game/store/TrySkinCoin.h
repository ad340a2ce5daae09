#pragma once

#include "game/store/SkinCard.h"
#include "game/store/StoreConfig.h"

namespace bopli {

// The skin changer's offer for a coin skin: wear it if owned, try it for an advert if not.
class TrySkinCoin : public SkinCard {
public:
    ui::Button* m_buttonBuy = nullptr;  // kept hidden
    ui::Text* m_textPrice = nullptr;
    CoinSkinConfig m_config;

    void Init(const CoinSkinConfig& config, bool active, bool selected);
    void OnClickBuy();

    int skin() const override { return m_config.skin; }

protected:
    void Redraw() override;
};

}  // namespace bopli
