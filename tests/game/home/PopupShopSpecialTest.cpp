/*
 * Tests the shop popup with its three offers: a premium skin and a sum of coins for an advert
 * each, and a heart for coins. The coin sum and the heart price are drawn when the popup opens, so
 * a test seeds the shared random source first or overwrites the price afterwards. Results are read
 * from the model, the texts and whether a button can still be pressed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/home/PopupParts.h"
#include "game/home/PopupShopSpecial.h"
#include "game/home/PopupsTestSupport.h"
#include "support/ScriptedAds.h"

namespace bopli::test {
namespace {

class PopupShopSpecialTest : public PopupsTest {
protected:
    PopupShopSpecial& Show() { return Open<PopupShopSpecial>(PopupType::Shop); }
};

TEST_F(PopupShopSpecialTest, TheOffersAreHundredsInTheirRanges) {
    std::set<int> coins, prices;
    // Fixed seeds give the same draws on each run. Comparing whole sets checks both that no value
    // falls outside its range and that each of the 15 coin sums and 10 prices turns up.
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        Random::Shared().Seed(seed);
        PopupShopSpecial& shop = Show();
        coins.insert(shop.m_coin);
        prices.insert(shop.m_heartPrice);
        EXPECT_EQ(shop.m_textItem2->text, "+" + std::to_string(shop.m_coin));
        EXPECT_EQ(shop.m_priceItem3->text, std::to_string(shop.m_heartPrice));
        Close(PopupType::Shop);
    }
    std::set<int> allCoins, allPrices;
    for (int c = 500; c <= 1900; c += 100)
        allCoins.insert(c);
    for (int p = 1000; p <= 1900; p += 100)
        allPrices.insert(p);
    EXPECT_EQ(coins, allCoins);
    EXPECT_EQ(prices, allPrices);
}

TEST_F(PopupShopSpecialTest, WithEveryPremiumSkinOwnedTheFirstIsOffered) {
    MainModel::BuySkin(3);
    MainModel::BuySkin(10);
    EXPECT_EQ(Show().m_skin, 3);
}

TEST_F(PopupShopSpecialTest, AHeartIsBoughtWhileTheCoinsLast) {
    MainModel::totalCoin = 2500;
    PopupShopSpecial& shop = Show();
    shop.m_heartPrice = 1300;
    // Refreshes the popup for the price just written. After one purchase 2500 - 1300 = 1200 coins
    // are left, less than the price, so the button goes off.
    shop.OnUpdateCoin(0);
    EXPECT_TRUE(shop.m_buttonItem3->interactable());
    EXPECT_EQ(shop.m_textTotalCoin->text, "2,500");
    shop.m_buttonItem3->Submit();
    EXPECT_EQ(MainModel::totalCoin, 1200);
    EXPECT_EQ(MainModel::totalHeart, 1);
    EXPECT_EQ(shop.m_textTotalCoin->text, "1,200");
    EXPECT_FALSE(shop.m_buttonItem3->interactable());
    // Calls the handler past the disabled button: it has to check the coins itself.
    shop.Item3Onclick();
    EXPECT_EQ(MainModel::totalCoin, 1200);
}

TEST_F(PopupShopSpecialTest, TheAdvertOffersAreTakenOnce) {
    InstallScriptedAds(engine);
    PopupShopSpecial& shop = Show();
    const int coin = shop.m_coin, skin = shop.m_skin;
    shop.m_buttonItem2->Submit();
    Frames(2);
    EXPECT_EQ(MainModel::totalCoin, coin);
    EXPECT_EQ(shop.m_textTotalCoin->text, PopupParts::CoinText(coin));
    EXPECT_FALSE(shop.m_buttonItem2->interactable());
    shop.m_buttonItem1->Submit();
    Frames(2);
    EXPECT_TRUE(MainModel::HasSkin(skin));
    EXPECT_FALSE(shop.m_buttonItem1->interactable());
}

TEST_F(PopupShopSpecialTest, WithoutAVideoTheOfferStays) {
    InstallScriptedAds(engine, ScriptedAdProvider::Mode::None);
    PopupShopSpecial& shop = Show();
    shop.m_buttonItem2->Submit();
    Frames(2);
    // Without a video no coins arrive, and the button stays usable for another try.
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_TRUE(shop.m_buttonItem2->interactable());
}

}  // namespace
}  // namespace bopli::test
