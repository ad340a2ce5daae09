/*
 * Adds the actions and labels particular to coin and rescue skins, all read from m_config, which
 * must be set before a click or a draw.
 */
#include "game/store/SkinCardKinds.h"

#include "engine/ui/Text.h"
#include "game/store/SkinActions.h"

namespace bopli {

void CoinSkinCard::OnClickBuy() {
    SkinActions::Buy(m_config.price, m_config.skin);
}

// Formats through the same helper as the coin total, so both read alike.
void CoinSkinCard::DrawPrice() {
    if (m_textPrice)
        m_textPrice->text = SkinActions::Coins(m_config.price);
}

void RescueSkinCard::OnClickGetFree() {
    SkinActions::GetFree(m_config.skin);
}

void RescueSkinCard::DrawUnlockText() {
    if (m_textUnlock)
        m_textUnlock->text = SkinActions::UnlockText(m_config.level);
}

}  // namespace bopli
