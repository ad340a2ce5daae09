/*
 * Fills a premium card from the worn flag alone; Redraw runs Init again on the stored entry.
 */
#include "game/store/StorePremiumSkinItem.h"

#include "game/store/SkinItemView.h"

namespace bopli {

void StorePremiumSkinItem::Init(const PremiumSkinConfig& config, bool, bool selected) {
    m_config = config;
    ShowCommon(SkinItemView::Premium(selected));
    Dress(m_config.coin_ads);
}

void StorePremiumSkinItem::Redraw() {
    Init(m_config, true, Worn(m_config.skin));
}

}  // namespace bopli
