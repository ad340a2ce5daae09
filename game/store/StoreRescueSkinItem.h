#pragma once

#include "game/store/SkinCardKinds.h"

namespace bopli {

// A rescue skin in the store: locked until its level is behind the player (it can be tried
// all the same), then free for one advert; once owned, worn like any other.
class StoreRescueSkinItem : public RescueSkinCard {
public:
    void Init(const RescueSkinConfig& config, bool active, bool selected, bool unlock);

protected:
    // After a skin event the item shows the reached states, whatever the map level.
    void Redraw() override;
};

}  // namespace bopli
