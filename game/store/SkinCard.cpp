/*
 * Holds what the skin cards share: button handlers that pass the card's skin to SkinActions,
 * drawing of the common parts, and redraws on skin events. A handler does not change the card
 * itself; the card is drawn again when the hub's event names its skin.
 */
#include "game/store/SkinCard.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameExtension.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/store/SkinActions.h"
#include "game/store/SkinItemView.h"
#include "game/store/Visibility.h"

namespace bopli {

void SkinCard::Awake() {
    Listen(MainController::updateStoreSkinEvent, this, &SkinCard::OnUpdateStoreSkin);
    Listen(MainController::changeSkinEvent, this, &SkinCard::OnChangeSkin);
}

void SkinCard::OnclickTry() {
    SkinActions::Try(skin());
}

void SkinCard::OnclickAds() {
    SkinActions::WatchAdsForCoins();
}

void SkinCard::OnclickSelect() {
    SkinActions::Select(skin());
}

void SkinCard::ShowCommon(const SkinItemView& view) {
    Show(m_check, view.check);
    Show(m_buttonSelect, view.select);
    Show(m_buttonTry, view.tryIt);
    Show(m_buttnAds, view.ads);
}

void SkinCard::Dress(int coinAds) {
    if (m_textAds)
        m_textAds->text = SkinActions::Coins(coinAds);
    // Skins in the ball's skeleton are looked up by the skin number as text, so skin 12 is "12".
    if (m_ball)
        GameExtension::SetSkin(*m_ball, std::to_string(skin()));
}

bool SkinCard::Owned(int skin) {
    return MainModel::HasSkin(skin);
}

bool SkinCard::Worn(int skin) {
    return skin == MainModel::currentSkin;
}

// A card without an entry has skin 0, so 0 is ruled out before comparing.
void SkinCard::OnUpdateStoreSkin(int updated) {
    if (updated != 0 && updated == skin())
        Redraw();
}

void SkinCard::OnChangeSkin(int oldSkin, int newSkin) {
    // Both sides of the change matter: going from skin 3 to skin 7 redraws card 3, which loses the
    // worn mark, and card 7, which gains it.
    const int shown = skin();
    if (shown != 0 && (oldSkin == shown || newSkin == shown))
        Redraw();
}

}  // namespace bopli
