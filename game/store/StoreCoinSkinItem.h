#pragma once

#include "game/store/SkinCardKinds.h"

namespace bopli {

// A skin for coins in the store: buy it (the buy button is interactable while the player has
// the coins), or try it for an advert; once owned, wear it.
class StoreCoinSkinItem : public CoinSkinCard {
public:
    void Init(const CoinSkinConfig& config, bool active, bool selected);

protected:
    void Redraw() override;
};

}  // namespace bopli
