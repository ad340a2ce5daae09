/*
 * Fills the changer's coin offer: Init shows what SkinItemView::Offer selects and draws the price
 * with the buy button hidden, and Redraw repeats it with fresh flags.
 */
#include "game/store/TrySkinCoin.h"

#include "engine/ui/Button.h"
#include "game/store/SkinItemView.h"
#include "game/store/Visibility.h"

namespace bopli {

void TrySkinCoin::Init(const CoinSkinConfig& config, bool active, bool selected) {
    m_config = config;
    ShowCommon(SkinItemView::Offer(active, selected));
    Show(m_buttonBuy, false);
    DrawPrice();
}

void TrySkinCoin::Redraw() {
    Init(m_config, Owned(m_config.skin), Worn(m_config.skin));
}

}  // namespace bopli
