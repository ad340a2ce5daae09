#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/ui/Popup.h"

namespace bopli {

class UiBuilder;
namespace ui {
class Image;
}

// A row of closed chests opened one key each. One chest holds a premium skin the player does
// not own, the others hearts or coins; the prize is drawn when a chest opens. With no key
// left, three more can be had by advert while closed chests remain.
class PopupTreasure : public Popup {
public:
    static constexpr int kSkinGift = 1;
    static constexpr int kHeartGift = 2;
    static constexpr int kCoinGift = 3;
    static constexpr int kAdsKeys = 3;

    ui::Image* m_imageSkin = nullptr;
    GameObject* m_buttonGet = nullptr;
    GameObject* m_buttonBack = nullptr;      // the frame's close button
    std::vector<GameObject*> m_objectItems;  // chests, each with a Button and a PopupTreasureItem
    std::vector<ui::Image*> m_imageKeys;     // the key slots, under one key row
    std::array<std::shared_ptr<const Sprite>, 2> m_spriteKeys;   // owned, empty
    std::array<std::shared_ptr<const Sprite>, 3> m_spriteGifts;  // one heart, hearts, coins
    int m_skin = -1;
    std::vector<int> m_gifts;
    bool m_canGetAds = false;

    void OnEnable() override;
    void OnDisable() override;

    void OnUpdateKey();
    void ItemOnclick(GameObject& chest);
    void GetKeyOnclick();
    int GetRandomSkin();
    void ResetUI();
};

// The popup in the shared frame under `canvas`, hidden: nine chests in a three by three grid.
PopupTreasure& BuildPopupTreasure(UiBuilder& b, GameObject& canvas);

}  // namespace bopli
