#include "game/store/StoreCoinSkinItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MainModel.h"
#include "game/store/SkinActions.h"
#include "game/store/SkinItemView.h"
#include "game/store/Visibility.h"

namespace bopli {

void StoreCoinSkinItem::Init(const CoinSkinConfig& config, bool active, bool selected) {
    m_config = config;
    const SkinItemView view = SkinItemView::Coin(active, selected);
    ShowCommon(view);
    Show(m_buttonBuy, view.buy);
    if (m_buttonBuy)
        m_buttonBuy->SetInteractable(MainModel::totalCoin >= m_config.price);
    if (m_textPrice)
        m_textPrice->text = SkinActions::Coins(m_config.price);
    Dress(m_config.coin_ads);
}

void StoreCoinSkinItem::OnClickBuy() {
    SkinActions::Buy(m_config.price, m_config.skin);
}

void StoreCoinSkinItem::Redraw() {
    Init(m_config, Owned(m_config.skin), Worn(m_config.skin));
}

}  // namespace bopli
