/*
 * Checks the three kinds of skin card by making each from its store template, filling it with Init
 * and reading which of its parts are active. The table test judges a card straight after Init; the
 * later tests drive cards through MainController and OnClickBuy and watch them follow. Coins,
 * owned skins and events live in MainModel and MainController, outside the cards, so a test sets
 * its coins before it makes a card and passes flags that agree with that state. The StoreTest
 * fixture loads a small configuration for a fresh player, who owns skin 24 alone.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "game/store/StoreCoinSkinItem.h"
#include "game/store/StorePremiumSkinItem.h"
#include "game/store/StoreRescueSkinItem.h"
#include "game/store/StoreUiBuilder.h"
#include "tests/game/store/StoreTestSupport.h"

namespace bopli::test {
namespace {

// Picks the template and the Init call for a table row. A failed row prints it as a number: Coin
// 0, Premium 1, Rescue 2.
enum class Kind { Coin, Premium, Rescue };

// What a card shows: the worn mark, wear, buy, get-free, try, coins-advert, unlock label.
struct Parts {
    // The table and PartsOf fill these by position, so a change of order must be made there too.
    // {0, 0, 1, 0, 1, 0, 0} reads as buy and try shown, the rest hidden.
    bool check, select, buy, getFree, tryIt, ads, unlock;
    bool operator==(const Parts&) const = default;
};

// GoogleTest finds this through the namespace of Parts and uses it when a comparison fails;
// without it the message would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Parts& p) {
    return out << "check " << p.check << " select " << p.select << " buy " << p.buy << " getFree "
               << p.getFree << " try " << p.tryIt << " ads " << p.ads << " unlock " << p.unlock;
}

class StoreItemsTest : public StoreTest {
protected:
    // An item made from its store template, shown, drawn as its tab draws it.
    template <typename Item>
    Item& Make(Prefab prefab) {
        GameObject& object = engine.activeScene().Instantiate(prefab);
        object.SetActive(true);
        // Item must sit on the template's root object. The scene keeps the object, so the
        // reference holds only until the object is destroyed.
        return *object.GetComponent<Item>();
    }
    // A kind passes nullptr for a part it does not have, and Shown counts that as hidden. The
    // typed parameters matter: a bare nullptr could not choose between the two overloads of Shown.
    // Shown reads the part's own active flag, so a hidden parent goes unnoticed.
    static Parts PartsOf(const SkinCard& card, const ui::Button* buy, const ui::Button* getFree,
                         const ui::Text* unlock) {
        return {Shown(card.m_check),     Shown(card.m_buttonSelect), Shown(buy),   Shown(getFree),
                Shown(card.m_buttonTry), Shown(card.m_buttnAds),     Shown(unlock)};
    }
};

TEST_F(StoreItemsTest, EveryStateShowsItsButtons) {
    struct Case {
        Kind kind;
        bool owned, worn;
        int coins, price, level, mapLevel;
        Parts parts;
        bool canBuy;
    };
    // canBuy follows the coins and not the ownership: 500 for 500 is enough, 499 is not, and the
    // owned, worn skin with 900 coins still has an interactable buy button, though a hidden one.
    // It is compared for coin skins only.
    const Case cases[] = {
        // Coin skins: buy and try until owned, then wear and the coins advert.
        {Kind::Coin, false, false, 600, 500, 0, 0, {0, 0, 1, 0, 1, 0, 0}, true},
        {Kind::Coin, false, false, 500, 500, 0, 0, {0, 0, 1, 0, 1, 0, 0}, true},
        {Kind::Coin, false, false, 499, 500, 0, 0, {0, 0, 1, 0, 1, 0, 0}, false},
        {Kind::Coin, false, true, 0, 500, 0, 0, {1, 0, 1, 0, 1, 0, 0}, false},  // tried
        {Kind::Coin, true, false, 0, 500, 0, 0, {0, 1, 0, 0, 0, 1, 0}, false},
        {Kind::Coin, true, true, 900, 500, 0, 0, {1, 0, 0, 0, 0, 1, 0}, true},
        // Premium skins are always owned.
        {Kind::Premium, false, false, 0, 0, 0, 0, {0, 1, 0, 0, 0, 1, 0}, false},
        {Kind::Premium, false, true, 0, 0, 0, 0, {1, 0, 0, 0, 0, 1, 0}, false},
        // Rescue skins: locked until the map level is past their level; then free for an advert.
        {Kind::Rescue, false, false, 0, 0, 5, 6, {0, 0, 0, 1, 1, 0, 0}, false},
        {Kind::Rescue, false, true, 0, 0, 5, 6, {1, 0, 0, 1, 1, 0, 0}, false},
        {Kind::Rescue, true, false, 0, 0, 5, 6, {0, 1, 0, 0, 0, 1, 0}, false},
        {Kind::Rescue, true, true, 0, 0, 5, 9, {1, 0, 0, 0, 0, 1, 0}, false},
        {Kind::Rescue, false, false, 0, 0, 5, 5, {0, 0, 0, 0, 1, 0, 1}, false},
        {Kind::Rescue, true, true, 0, 0, 12, 12, {0, 0, 0, 0, 1, 0, 1}, false},
    };
    constexpr int kSkin = 40;
    for (const Case& c : cases) {
        // Set before Init, because the buy button is read right after it with no frame or event in
        // between.
        MainModel::totalCoin = c.coins;
        // Strictly less: level 5 is reached on map level 6 but not on 5. Below that, the card
        // shows only try and the unlock label, even for a skin that is owned and worn.
        const bool reached = c.level < c.mapLevel;
        Parts parts{};
        bool canBuy = false;
        if (c.kind == Kind::Coin) {
            auto& item = Make<StoreCoinSkinItem>(StoreUiBuilder::BuildCoinItem);
            // The record runs id, price, skin, advert coins, like the entries of the
            // configuration.
            item.Init({1, c.price, kSkin, 500}, c.owned, c.worn);
            parts = PartsOf(item, item.m_buttonBuy, nullptr, nullptr);
            canBuy = item.m_buttonBuy->interactable();
            EXPECT_EQ(item.m_textPrice->text, std::to_string(c.price));
        } else if (c.kind == Kind::Premium) {
            auto& item = Make<StorePremiumSkinItem>(StoreUiBuilder::BuildPremiumItem);
            // Both premium rows pass owned as false and still expect the owned look, so the card
            // must not depend on this flag.
            item.Init({1, kSkin, 500}, c.owned, c.worn);
            parts = PartsOf(item, nullptr, nullptr, nullptr);
        } else {
            auto& item = Make<StoreRescueSkinItem>(StoreUiBuilder::BuildRescueItem);
            item.Init({1, kSkin, c.level, 300}, c.owned, c.worn, reached);
            parts = PartsOf(item, nullptr, item.m_buttonGetFree, item.m_textUnlock);
            // The label's text is filled in on reached rows too, where the label itself is hidden.
            EXPECT_EQ(item.m_textUnlock->text, "UNLOCK AT LEVEL " + std::to_string(c.level));
            EXPECT_EQ(item.m_textAds->text, "300");
        }
        EXPECT_EQ(parts, c.parts) << "kind " << static_cast<int>(c.kind) << " owned " << c.owned
                                  << " worn " << c.worn << " level " << c.level << " map "
                                  << c.mapLevel;
        if (c.kind == Kind::Coin) {
            EXPECT_EQ(canBuy, c.canBuy) << c.coins << " for " << c.price;
        }
    }
}

TEST_F(StoreItemsTest, ItemsWearTheirSkinAndFollowTheSkinEvents) {
    MainModel::totalCoin = 500;
    auto& coin = Make<StoreCoinSkinItem>(StoreUiBuilder::BuildCoinItem);
    coin.Init({2, 500, 1, 500}, false, false);
    auto& worn = Make<StoreCoinSkinItem>(StoreUiBuilder::BuildCoinItem);
    worn.Init({1, 100, 24, 500}, true, true);
    auto& rescue = Make<StoreRescueSkinItem>(StoreUiBuilder::BuildRescueItem);
    rescue.Init({1, 12, 12, 500}, false, false, false);
    // The ball wears the skin number as text, not the item's id: this card has id 2 and skin 1.
    EXPECT_EQ(coin.m_ball->skinName(), "1");
    EXPECT_EQ(rescue.m_ball->skinName(), "12");

    // Trying a coin skin marks it worn and keeps its buy and try buttons; the old one's mark goes.
    MainController::TrySkin(1);
    EXPECT_TRUE(Shown(coin.m_check));
    EXPECT_TRUE(Shown(coin.m_buttonBuy));
    EXPECT_TRUE(Shown(coin.m_buttonTry));
    // The other card is never called directly; it redraws from the skin event. It is owned, so
    // losing the mark brings back its select button.
    EXPECT_FALSE(Shown(worn.m_check));
    EXPECT_TRUE(Shown(worn.m_buttonSelect));

    // Buying at exactly the price leaves no coin; the item turns owned and worn.
    coin.OnClickBuy();
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_TRUE(MainModel::HasSkin(1));
    EXPECT_FALSE(Shown(coin.m_buttonBuy));
    EXPECT_TRUE(Shown(coin.m_buttnAds));
    EXPECT_TRUE(Shown(coin.m_check));

    // A tried rescue skin that was not reached shows the reached states: it can be taken.
    MainController::TrySkin(12);
    EXPECT_FALSE(Shown(rescue.m_textUnlock));
    EXPECT_TRUE(Shown(rescue.m_buttonGetFree));
    EXPECT_TRUE(Shown(rescue.m_check));
    EXPECT_FALSE(Shown(coin.m_check));
    // Select, not buy, returns here, because the purchase above made the skin owned.
    EXPECT_TRUE(Shown(coin.m_buttonSelect));
}

TEST_F(StoreItemsTest, BuyingWithTooFewCoinsChangesNothing) {
    MainModel::totalCoin = 600;
    auto& item = Make<StoreCoinSkinItem>(StoreUiBuilder::BuildCoinItem);
    item.Init({2, 500, 1, 500}, false, false);
    ASSERT_TRUE(item.m_buttonBuy->interactable());
    // 600 - 200 leaves 400, below the price of 500, while the card was drawn as affordable.
    MainController::UpdateCoin(-200);  // spent elsewhere after the item was drawn
    int coinEvents = 0;
    // Added after the spending above, so only events raised by the click are counted.
    const auto token = MainController::updateCoinEvent.Add([&](int) { ++coinEvents; });
    // Called directly, so the button's interactable state plays no part and OnClickBuy must check
    // the coins itself.
    item.OnClickBuy();
    // The listener holds a reference to the local counter and must go before the counter does.
    MainController::updateCoinEvent.Remove(token);
    EXPECT_EQ(MainModel::totalCoin, 400);
    EXPECT_FALSE(MainModel::HasSkin(1));
    EXPECT_EQ(coinEvents, 0);
    // The saved values must match the ones in memory: still 400 coins, and 24 as the only unlocked
    // skin.
    EXPECT_EQ(Preferences::Store().GetInt(GameConstant::PLAYER_PREF_USER_COIN, 0), 400);
    EXPECT_EQ(Preferences::Store().GetString(GameConstant::PLAYER_PREF_UNLOCK_SKINS, ""), "24");
}

TEST_F(StoreItemsTest, ItemsDestroyedStopFollowingTheEvents) {
    auto& item = Make<StoreCoinSkinItem>(StoreUiBuilder::BuildCoinItem);
    item.Init({2, 500, 1, 500}, false, false);
    const auto before = MainController::changeSkinEvent.Count();
    GameObject::Destroy(&item.gameObject());
    // Destruction takes effect with the frame, so the count is read after it. The card must give
    // back exactly the one listener it added.
    Frames(1);
    EXPECT_EQ(MainController::changeSkinEvent.Count(), before - 1);
    MainController::SelectSkin(1);  // nothing left to redraw
}

}  // namespace
}  // namespace bopli::test
