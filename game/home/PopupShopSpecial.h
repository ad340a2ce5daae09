#pragma once

#include "game/ui/Popup.h"

namespace bopli {

class UiBuilder;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// Three offers drawn anew on every showing: a premium skin and some coins, each for a rewarded
// advert once, and one heart for coins as often as the coins last.
class PopupShopSpecial : public Popup {
public:
    ui::Text* m_textTotalCoin = nullptr;
    ui::Image* m_iconItem1 = nullptr;
    ui::Text* m_textItem2 = nullptr;
    ui::Text* m_priceItem3 = nullptr;
    ui::Button* m_buttonItem1 = nullptr;
    ui::Button* m_buttonItem2 = nullptr;
    ui::Button* m_buttonItem3 = nullptr;
    int m_skin = -1;
    int m_coin = 0;
    int m_heartPrice = 0;

    void OnEnable() override;
    void OnDisable() override;

    void OnUpdateCoin(int coin);
    void Item1Onclick();
    void Item2Onclick();
    void Item3Onclick();

    int GetRandomSkin();
    // 500 to 1900 in steps of 100, each as likely.
    int GetRandomCoin();
    // 1000 to 1900 in steps of 100, each as likely.
    int GetRandomPriceHeart();
};

// The popup in the shared frame under `canvas`, hidden.
PopupShopSpecial& BuildPopupShopSpecial(UiBuilder& b, GameObject& canvas);

}  // namespace bopli
