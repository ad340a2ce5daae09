/*
 * Fills a store card for a coin skin: Init turns the owned and worn flags into a SkinItemView and
 * shows the buttons it selects, and Redraw repeats Init on the stored entry with both flags worked
 * out afresh.
 */
#include "game/store/StoreCoinSkinItem.h"

#include "engine/ui/Button.h"
#include "game/core/MainModel.h"
#include "game/store/SkinItemView.h"
#include "game/store/Visibility.h"

namespace bopli {

void StoreCoinSkinItem::Init(const CoinSkinConfig& config, bool active, bool selected) {
    m_config = config;
    const SkinItemView view = SkinItemView::Coin(active, selected);
    ShowCommon(view);
    Show(m_buttonBuy, view.buy);
    // Equality is enough: at a price of 300, a player with 300 coins can press the button and one
    // with 299 cannot.
    if (m_buttonBuy)
        m_buttonBuy->SetInteractable(MainModel::totalCoin >= m_config.price);
    DrawPrice();
    Dress(m_config.coin_ads);
}

void StoreCoinSkinItem::Redraw() {
    Init(m_config, Owned(m_config.skin), Worn(m_config.skin));
}

}  // namespace bopli
