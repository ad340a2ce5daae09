#pragma once

#include "game/store/SkinCard.h"
#include "game/store/StoreConfig.h"

namespace bopli {

// The skin changer's offer for a premium skin, which is always owned: wear it.
class TrySkinPremium : public SkinCard {
public:
    PremiumSkinConfig m_config;

    void Init(const PremiumSkinConfig& config, bool active, bool selected);

    int skin() const override { return m_config.skin; }

protected:
    void Redraw() override;
};

}  // namespace bopli
