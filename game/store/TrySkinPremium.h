#pragma once

#include "game/store/SkinCardKinds.h"

namespace bopli {

// The skin changer's offer for a premium skin, which is always owned: wear it.
class TrySkinPremium : public PremiumSkinCard {
public:
    void Init(const PremiumSkinConfig& config, bool active, bool selected);

protected:
    void Redraw() override;
};

}  // namespace bopli
