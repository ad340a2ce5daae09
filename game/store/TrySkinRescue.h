#pragma once

#include "game/store/SkinCard.h"
#include "game/store/StoreConfig.h"

namespace bopli {

// The skin changer's offer for a rescue skin: wear it if owned, try it for an advert if not,
// reached or not.
class TrySkinRescue : public SkinCard {
public:
    ui::Button* m_buttonGetFree = nullptr;  // kept hidden
    ui::Text* m_textUnlock = nullptr;       // set, kept hidden
    RescueSkinConfig m_config;

    // `unlock` (reached) does not change the drawing.
    void Init(const RescueSkinConfig& config, bool active, bool selected, bool unlock);
    void OnClickGetFree();

    int skin() const override { return m_config.skin; }

protected:
    void Redraw() override;
};

}  // namespace bopli
