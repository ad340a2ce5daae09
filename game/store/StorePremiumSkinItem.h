#pragma once

#include "game/store/SkinCardKinds.h"

namespace bopli {

// A premium skin in the store: every premium skin counts as owned, so it can always be worn.
class StorePremiumSkinItem : public PremiumSkinCard {
public:
    // `active` is accepted for the callers' sake: a premium skin is always owned.
    void Init(const PremiumSkinConfig& config, bool active, bool selected);

protected:
    void Redraw() override;
};

}  // namespace bopli
