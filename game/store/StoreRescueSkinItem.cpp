/*
 * Fills a rescue card from three flags: SkinItemView::Rescue decides from them whether the free
 * button and the unlock label show. Redraw repeats Init on the stored entry with fresh owned and
 * worn flags.
 */
#include "game/store/StoreRescueSkinItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/store/SkinItemView.h"
#include "game/store/Visibility.h"

namespace bopli {

void StoreRescueSkinItem::Init(const RescueSkinConfig& config, bool active, bool selected,
                               bool unlock) {
    m_config = config;
    const SkinItemView view = SkinItemView::Rescue(unlock, active, selected);
    ShowCommon(view);
    Show(m_buttonGetFree, view.getFree);
    Show(m_textUnlock, view.unlockLabel);
    DrawUnlockText();
    Dress(m_config.coin_ads);
}

void StoreRescueSkinItem::Redraw() {
    Init(m_config, Owned(m_config.skin), Worn(m_config.skin), true);
}

}  // namespace bopli
