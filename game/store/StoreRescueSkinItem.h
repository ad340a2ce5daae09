#pragma once

#include "game/store/SkinCard.h"
#include "game/store/StoreConfig.h"

namespace bopli {

// A rescue skin in the store: locked until its level is behind the player (it can be tried
// all the same), then free for one advert; once owned, worn like any other.
class StoreRescueSkinItem : public SkinCard {
public:
    ui::Button* m_buttonGetFree = nullptr;
    ui::Text* m_textUnlock = nullptr;
    RescueSkinConfig m_config;

    void Init(const RescueSkinConfig& config, bool active, bool selected, bool unlock);
    void OnClickGetFree();

    int skin() const override { return m_config.skin; }

protected:
    // After a skin event the item shows the reached states, whatever the map level.
    void Redraw() override;
};

}  // namespace bopli
