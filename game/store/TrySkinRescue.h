#pragma once

#include "game/store/SkinCardKinds.h"

namespace bopli {

// The skin changer's offer for a rescue skin: wear it if owned, try it for an advert if not,
// reached or not. The get-free button and the unlock label are kept hidden.
class TrySkinRescue : public RescueSkinCard {
public:
    // `unlock` (reached) does not change the drawing.
    void Init(const RescueSkinConfig& config, bool active, bool selected, bool unlock);

protected:
    void Redraw() override;
};

}  // namespace bopli
