#pragma once

#include "game/core/StoreConfig.h"
#include "game/store/SkinCard.h"

namespace bopli {

// A card of one group's entry.
template <typename Config>
class SkinCardOf : public SkinCard {
public:
    Config m_config;

    int skin() const override { return m_config.skin; }
};

using PremiumSkinCard = SkinCardOf<PremiumSkinConfig>;

// A coin skin's card: its price, and a buy button.
class CoinSkinCard : public SkinCardOf<CoinSkinConfig> {
public:
    ui::Button* m_buttonBuy = nullptr;
    ui::Text* m_textPrice = nullptr;

    void OnClickBuy();

protected:
    void DrawPrice();
};

// A rescue skin's card: its unlock level, and a get-free button.
class RescueSkinCard : public SkinCardOf<RescueSkinConfig> {
public:
    ui::Button* m_buttonGetFree = nullptr;
    ui::Text* m_textUnlock = nullptr;

    void OnClickGetFree();

protected:
    void DrawUnlockText();
};

}  // namespace bopli
