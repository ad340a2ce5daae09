#pragma once

#include "game/ui/Popup.h"

namespace bopli {

class SkeletonAnimation;
class UiBuilder;

// Offers the rescue skin of the level just completed for a rewarded advert.
class PopupUnlockSkin : public Popup {
public:
    SkeletonAnimation* m_skin = nullptr;  // the ball wearing the offered skin
    int m_skinId = -1;                    // -1: no rescue skin for this level

    // Reads the offer once per scene: the home scene is built anew for every visit.
    void Start() override;

    void GetFreeOnclick();
};

// The popup in the shared frame under `canvas`, hidden.
PopupUnlockSkin& BuildPopupUnlockSkin(UiBuilder& b, GameObject& canvas);

}  // namespace bopli
