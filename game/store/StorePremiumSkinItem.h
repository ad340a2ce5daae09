#pragma once

#include "game/store/SkinCard.h"
#include "game/store/StoreConfig.h"

namespace bopli {

// A premium skin in the store: every premium skin counts as owned, so it can always be worn.
class StorePremiumSkinItem : public SkinCard {
public:
    PremiumSkinConfig m_config;

    // `active` is accepted for the callers' sake: a premium skin is always owned.
    void Init(const PremiumSkinConfig& config, bool active, bool selected);

    int skin() const override { return m_config.skin; }

protected:
    void Redraw() override;
};

}  // namespace bopli
