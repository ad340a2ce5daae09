/*
 * Keeps a copy of the config, so Redraw can run Init again with the skin counted as owned.
 */
#include "game/store/TrySkinPremium.h"

#include "game/store/SkinItemView.h"

namespace bopli {

void TrySkinPremium::Init(const PremiumSkinConfig& config, bool active, bool selected) {
    m_config = config;
    ShowCommon(SkinItemView::Offer(active, selected));
}

void TrySkinPremium::Redraw() {
    Init(m_config, true, Worn(m_config.skin));
}

}  // namespace bopli
