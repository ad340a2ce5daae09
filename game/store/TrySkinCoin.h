#pragma once

#include "game/store/SkinCardKinds.h"

namespace bopli {

// The skin changer's offer for a coin skin: wear it if owned, try it for an advert if not.
// The buy button is kept hidden.
class TrySkinCoin : public CoinSkinCard {
public:
    void Init(const CoinSkinConfig& config, bool active, bool selected);

protected:
    void Redraw() override;
};

}  // namespace bopli
