/*
 * Maps a skin's state to the visible parts of its card as pure functions, without touching the
 * model or the widgets.
 */
#include "game/store/SkinItemView.h"

namespace bopli {

SkinItemView SkinItemView::Coin(bool owned, bool worn) {
    SkinItemView view;
    view.check = worn;
    // A worn skin that is not owned, as in a trial, shows the mark together with buy and try.
    view.select = owned && !worn;
    view.buy = !owned;
    view.tryIt = !owned;
    view.ads = owned;
    return view;
}

// Takes no ownership: every premium skin that is not worn can be selected.
SkinItemView SkinItemView::Premium(bool worn) {
    SkinItemView view;
    view.check = worn;
    view.select = !worn;
    view.ads = true;
    return view;
}

SkinItemView SkinItemView::Rescue(bool reached, bool owned, bool worn) {
    // Until the level is reached, owned and worn have no effect on the card.
    if (!reached) {
        SkinItemView view;
        view.unlockLabel = true;
        view.tryIt = true;
        return view;
    }
    // Reached, it is a coin skin whose buy button takes it for an advert.
    SkinItemView view = Coin(owned, worn);
    // Copied before buy is cleared; the other order would lose the flag.
    view.getFree = view.buy;
    view.buy = false;
    return view;
}

SkinItemView SkinItemView::Offer(bool owned, bool worn) {
    SkinItemView view;
    view.select = owned && !worn;
    view.tryIt = !owned && !worn;
    return view;
}

}  // namespace bopli
