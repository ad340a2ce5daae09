/*
 * Draws the three offers each time the popup is enabled, writes them on the cards and handles
 * their buttons. The skin and the coins go through AdsManager, which gets the drawn value and a
 * callback from TakeOffer; the heart is paid for at once through MainController. While the popup
 * is shown, coin updates refresh the total and decide whether the heart can be bought.
 */
#include "game/home/PopupShopSpecial.h"

#include "engine/core/ComponentRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstant.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/core/TrackingManager.h"
#include "game/home/PopupParts.h"
#include "game/services/AdsManager.h"

namespace bopli {

namespace {

// Draws from [min, max] and rounds down to hundreds.
int DrawHundreds(int min, int max) {
    // Integer division drops the last two digits: 1374 gives 1300. A maximum of 1999 rather than
    // 1900 gives the top step a full hundred draws like the others.
    return Random::Shared().Range(min, max) / 100 * 100;
}

// Once the advert's reward is in: the offer is taken for this showing.
GameCallback TakeOffer(PopupShopSpecial& popup, ui::Button* PopupShopSpecial::*button,
                       void (*track)()) {
    // The popup may be gone when the advert ends, so the callback holds a ComponentRef and looks
    // the popup up again. The tracking call runs either way.
    return [shop = ComponentRef<PopupShopSpecial>(&popup), button, track] {
        if (PopupShopSpecial* live = shop.get(); live && live->*button)
            (live->*button)->SetInteractable(false);
        track();
    };
}

}  // namespace

void PopupShopSpecial::OnEnable() {
    m_skin = GetRandomSkin();
    m_coin = GetRandomCoin();
    m_heartPrice = GetRandomPriceHeart();
    PopupParts::ShowAvatar(m_skin, m_iconItem1, true);
    if (m_textItem2)
        m_textItem2->text = "+" + std::to_string(m_coin);
    if (m_priceItem3)
        m_priceItem3->text = std::to_string(m_heartPrice);
    // Must follow the draw of m_heartPrice, which OnUpdateCoin compares with the total to set the
    // heart button.
    OnUpdateCoin(MainModel::totalCoin);
    m_whileShown.Add(MainController::updateCoinEvent, this, &PopupShopSpecial::OnUpdateCoin);
    TrackingManager::SpecialShopOpen();
}

void PopupShopSpecial::OnDisable() {
    m_whileShown.Clear();
}

// Ignores the event's argument and reads the total from MainModel, so the text and the button
// agree on one figure. At a price of 1300, a total of 1300 still enables the button and 1299 does
// not.
void PopupShopSpecial::OnUpdateCoin(int) {
    if (m_textTotalCoin)
        m_textTotalCoin->text = PopupParts::CoinText(MainModel::totalCoin);
    if (m_buttonItem3)
        m_buttonItem3->SetInteractable(MainModel::totalCoin >= m_heartPrice);
}

void PopupShopSpecial::Item1Onclick() {
    SoundManager::PlayClick();
    AdsManager::ShowVideoReward(
        GameConstant::ADS_SPECIAL_SHOP_BUY_SKIN, m_skin,
        TakeOffer(*this, &PopupShopSpecial::m_buttonItem1, &TrackingManager::SpecialShopBuySkin));
}

void PopupShopSpecial::Item2Onclick() {
    SoundManager::PlayClick();
    AdsManager::ShowVideoReward(
        GameConstant::ADS_SPECIAL_SHOP_BUY_COIN, m_coin,
        TakeOffer(*this, &PopupShopSpecial::m_buttonItem2, &TrackingManager::SpecialShopBuyCoin));
}

void PopupShopSpecial::Item3Onclick() {
    SoundManager::PlayClick();
    // Checked again at the tap, so the total cannot fall below zero through this purchase even if
    // the button's state lags behind.
    if (MainModel::totalCoin < m_heartPrice)
        return;
    MainController::UpdateCoin(-m_heartPrice);
    MainController::UpdateHeart(1);
    TrackingManager::SpecialShopBuyLive();
}

int PopupShopSpecial::GetRandomSkin() {
    return PopupParts::RandomUnownedPremiumSkin(Random::Shared());
}

int PopupShopSpecial::GetRandomCoin() {
    return DrawHundreds(500, 1999);
}

int PopupShopSpecial::GetRandomPriceHeart() {
    return DrawHundreds(1000, 1999);
}

}  // namespace bopli
