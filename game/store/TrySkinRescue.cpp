/*
 * Init stores the config and draws from it; Redraw repeats Init on that copy with ownership and
 * wear looked up afresh.
 */
#include "game/store/TrySkinRescue.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/store/SkinItemView.h"
#include "game/store/Visibility.h"

namespace bopli {

void TrySkinRescue::Init(const RescueSkinConfig& config, bool active, bool selected, bool) {
    m_config = config;
    ShowCommon(SkinItemView::Offer(active, selected));
    Show(m_buttonGetFree, false);
    Show(m_textUnlock, false);
    DrawUnlockText();
}

void TrySkinRescue::Redraw() {
    // Init ignores the last argument, so false serves for reached skins too.
    Init(m_config, Owned(m_config.skin), Worn(m_config.skin), false);
}

}  // namespace bopli
