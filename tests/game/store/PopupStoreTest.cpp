/*
 * Drives the store popup through its tabs, purchases and reopening, stepping frames by hand
 * because part of the content appears over time. A test prepares MainModel, opens the popup, picks
 * a tab and reads the cards under that tab's content object. Coin skin cards arrive one per frame,
 * while premium and rescue cards are there as soon as their tab is picked. MainModel links the
 * parts: buying and wearing change it, and the coin figure and rebuilt cards show what it holds.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "game/store/ItemGrid.h"
#include "game/store/StoreCoinSkinItem.h"
#include "game/store/StorePremiumSkinItem.h"
#include "game/store/StoreRescueSkinItem.h"
#include "game/store/StoreTabs.h"
#include "tests/game/store/StoreTestSupport.h"

namespace bopli::test {
namespace {

class PopupStoreTest : public StoreTest {
protected:
    GameObject* CoinContent() const { return store->m_tabCoinSkins->m_content; }
    GameObject* RescueContent() const { return store->m_tabRescueSkin->m_content; }
    GameObject* PremiumContent() const { return store->m_tabPremiumSkins->m_content; }
    // Reads the tab object's own flag, so it tells which tab is switched on and not whether the
    // popup around it is visible.
    bool TabShown(const Component* tab) const { return tab->gameObject().activeSelf(); }
};

TEST_F(PopupStoreTest, OpeningShowsTheCoinsAtOnceAndTheCoinsTabTwoFramesLater) {
    MainModel::totalCoin = 12345;
    // Opened directly through the controller, so that the frames before the first tab can be
    // counted one by one.
    MainController::OpenPopup(PopupType::Store);
    EXPECT_EQ(store->m_textCoin->text, "12,345");
    EXPECT_FALSE(store->m_tabCoins->activeSelf());
    Frames(1);
    EXPECT_FALSE(store->m_tabCoins->activeSelf());
    Frames(1);
    EXPECT_TRUE(store->m_tabCoins->activeSelf());
    EXPECT_EQ(store->selected(), PopupStore::Coins);
    EXPECT_EQ(store->m_tabLabels[PopupStore::Coins]->color, store->m_activeColor);
    EXPECT_EQ(store->m_tabLabels[PopupStore::CoinSkins]->color, store->m_deactiveColor);
    for (GameObject* offer : store->m_tabCoins->GetComponent<TabStoreCoins>()->m_buttons)
        EXPECT_EQ(
            offer->transform().Find("text-coin-ads")->gameObject().GetComponent<ui::Text>()->text,
            "500");
    EXPECT_EQ(CountSounds(GameConstant::AUDIO_CLICK), 1);  // the tab's selection
}

TEST_F(PopupStoreTest, CoinFigureFollowsEveryChangeWhileShownOnly) {
    MainModel::totalCoin = 2000;
    OpenStore();
    SelectTab(PopupStore::CoinSkins);
    // Cards come one per frame, so the card at index 1 does not exist right after the selection.
    Frames(5);
    // The figure follows both a purchase and a grant: 2,000 less 500 is 1,500, and 250 more is
    // 1,750.
    Items<StoreCoinSkinItem>(CoinContent())[1]->OnClickBuy();  // 500
    EXPECT_EQ(store->m_textCoin->text, "1,500");
    MainController::UpdateCoin(250);
    EXPECT_EQ(store->m_textCoin->text, "1,750");
    MainController::ClosePopup(PopupType::Store);
    Seconds(0.3f);
    // The total becomes 2,000 here, but the closed popup keeps its old text until it is opened
    // again.
    MainController::UpdateCoin(250);
    EXPECT_EQ(store->m_textCoin->text, "1,750");

    // Opened again: the figure is current at once, and no tab shows until the coins tab does.
    MainController::OpenPopup(PopupType::Store);
    EXPECT_EQ(store->m_textCoin->text, "2,000");
    // The tab used last is not brought back on reopening.
    EXPECT_FALSE(TabShown(store->m_tabCoinSkins));
    Frames(2);
    EXPECT_TRUE(store->m_tabCoins->activeSelf());
}

TEST_F(PopupStoreTest, CoinTabCreatesOneItemPerFrameAndStartsOverWhenReselected) {
    OpenStore();
    SelectTab(PopupStore::CoinSkins);
    EXPECT_TRUE(TabShown(store->m_tabCoinSkins));
    // Selecting the tab creates nothing yet; the first card comes with the next frame.
    EXPECT_TRUE(Items<StoreCoinSkinItem>(CoinContent()).empty());
    Frames(1);
    EXPECT_EQ(Items<StoreCoinSkinItem>(CoinContent()).size(), 1u);
    Frames(1);
    EXPECT_EQ(Items<StoreCoinSkinItem>(CoinContent()).size(), 2u);

    SelectTab(PopupStore::PremiumSkins);  // hiding the coin tab stops the creation
    EXPECT_FALSE(TabShown(store->m_tabCoinSkins));
    EXPECT_EQ(Items<StorePremiumSkinItem>(PremiumContent()).size(), 2u);
    // Long enough for the missing card to appear if creation went on behind the hidden tab.
    Frames(3);
    SelectTab(PopupStore::CoinSkins);
    Frames(5);
    const auto items = Items<StoreCoinSkinItem>(CoinContent());
    // Exactly three: the two cards from the first visit were dropped, not kept beside the new
    // ones.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->skin(), 24);
    EXPECT_EQ(items[1]->skin(), 1);
    EXPECT_EQ(items[2]->skin(), 2);
    // The worn skin (24, owned) is created selected.
    EXPECT_TRUE(Shown(items[0]->m_check));
    EXPECT_FALSE(Shown(items[1]->m_check));
}

TEST_F(PopupStoreTest, AnEmptyCoinListOpensAnEmptyTab) {
    // The configuration names neither coin nor rescue skins, so missing lists must read as empty
    // ones.
    MainModel::storeConfig = R"({"premium_skins": [{"skin": 3}]})";
    OpenStore();
    SelectTab(PopupStore::CoinSkins);
    Frames(2);
    EXPECT_TRUE(Items<StoreCoinSkinItem>(CoinContent()).empty());
    SelectTab(PopupStore::RescueSkins);
    EXPECT_TRUE(Items<StoreRescueSkinItem>(RescueContent()).empty());
}

TEST_F(PopupStoreTest, RescueSkinsAreReachedOnceTheMapLevelIsPastTheirLevel) {
    for (int mapLevel : {5, 6}) {
        // SaveMapLevel takes one less than the map level it leads to.
        MainModel::SaveMapLevel(mapLevel - 1);
        OpenStore();
        SelectTab(PopupStore::RescueSkins);
        const auto items = Items<StoreRescueSkinItem>(RescueContent());
        ASSERT_EQ(items.size(), 2u);
        // The comparison is strict. A skin with unlock level 5 is still locked at map level 5 and
        // can be had free from map level 6.
        EXPECT_EQ(Shown(items[0]->m_textUnlock), mapLevel == 5) << mapLevel;
        EXPECT_EQ(Shown(items[0]->m_buttonGetFree), mapLevel == 6) << mapLevel;
        EXPECT_EQ(items[0]->m_textUnlock->text, "UNLOCK AT LEVEL 5");
        // Closed so that the next round opens the popup anew and builds its cards for the new map
        // level.
        MainController::ClosePopup(PopupType::Store);
        Seconds(0.3f);
    }
}

TEST_F(PopupStoreTest, AWornRescueSkinNotReachedShowsOnlyItsLabelAndTry) {
    // Worn without being reached: at map level 12 a skin with unlock level 12 is still locked. The
    // lock wins over the worn state, so even the check mark stays hidden.
    MainController::SelectSkin(12);
    MainModel::SaveMapLevel(11);  // map level 12
    OpenStore();
    SelectTab(PopupStore::RescueSkins);
    StoreRescueSkinItem* item = Items<StoreRescueSkinItem>(RescueContent())[1];
    EXPECT_TRUE(Shown(item->m_textUnlock));
    EXPECT_EQ(item->m_textUnlock->text, "UNLOCK AT LEVEL 12");
    EXPECT_FALSE(Shown(item->m_check));
    EXPECT_FALSE(Shown(item->m_buttonGetFree));
    EXPECT_FALSE(Shown(item->m_buttonSelect));
    EXPECT_FALSE(Shown(item->m_buttnAds));
    EXPECT_TRUE(Shown(item->m_buttonTry));
}

TEST_F(PopupStoreTest, BoughtAndWornSkinsAreSeenAfterAReload) {
    MainModel::totalCoin = 1000;
    OpenStore();
    SelectTab(PopupStore::CoinSkins);
    Frames(5);
    StoreCoinSkinItem* bought = Items<StoreCoinSkinItem>(CoinContent())[1];
    bought->OnClickBuy();
    bought->OnclickSelect();
    SelectTab(PopupStore::PremiumSkins);
    // Wearing skin 10 takes the place of the skin just bought, so after the reload that one must
    // be owned but not worn.
    Items<StorePremiumSkinItem>(PremiumContent())[1]->OnclickSelect();  // skin 10
    MainController::ClosePopup(PopupType::Store);
    Seconds(0.3f);

    // A new run: the model comes back from the store.
    MainModel::ResetToDefaults();
    // Has to follow the reset: it fills the cleared model from the saved preferences, so the skin
    // and coins checked next can only have come from there.
    MainModel::LoadConfig(kStoreConfig);
    EXPECT_EQ(MainModel::currentSkin, 10);
    // 1,000 coins less the price of 500.
    EXPECT_EQ(MainModel::totalCoin, 500);
    OpenStore();
    SelectTab(PopupStore::CoinSkins);
    Frames(5);
    const auto items = Items<StoreCoinSkinItem>(CoinContent());
    // An owned skin that is not worn offers selection in place of buying.
    EXPECT_TRUE(Shown(items[1]->m_buttonSelect));
    EXPECT_FALSE(Shown(items[1]->m_buttonBuy));
    SelectTab(PopupStore::PremiumSkins);
    EXPECT_TRUE(Shown(Items<StorePremiumSkinItem>(PremiumContent())[1]->m_check));
}

TEST_F(PopupStoreTest, EveryShippedSkinIsOfferedOnceInTheLookOfItsNumber) {
    MainModel::storeConfig = ReadShippedStore();
    OpenStore();
    // A multiset keeps duplicates, so a skin offered in two tabs shows up as a count of 2 where a
    // set would hide it.
    std::multiset<std::string> worn;
    auto collect = [&](GameObject* content) {
        for (Transform* child : content->transform().children()) {
            const auto* card = child->gameObject().GetComponent<SkinCard>();
            worn.insert(card->m_ball->skinName());
            // The ball on the card must wear the look named by the card's own number.
            EXPECT_EQ(card->m_ball->skinName(), std::to_string(card->skin()));
        }
    };
    SelectTab(PopupStore::PremiumSkins);
    collect(PremiumContent());
    SelectTab(PopupStore::RescueSkins);
    collect(RescueContent());
    SelectTab(PopupStore::CoinSkins);
    // One frame per card, so the wait must exceed the number of coin skins in the shipped
    // configuration.
    Frames(120);
    collect(CoinContent());
    // The total and the single count for each number from 1 to 110 together rule out missing,
    // repeated and extra skins.
    ASSERT_EQ(worn.size(), 110u);
    for (int skin = 1; skin <= 110; ++skin)
        EXPECT_EQ(worn.count(std::to_string(skin)), 1u) << skin;
}

TEST_F(PopupStoreTest, TheGridShowsOnePageOfItemsAtATime) {
    // The lambda is called on the spot and yields the entries for skins 1 to 14, joined by commas.
    MainModel::storeConfig = "{\"premium_skins\": [" + [] {
        std::string list;
        for (int skin = 1; skin <= 14; ++skin)
            list += (skin > 1 ? "," : "") + std::string("{\"skin\": ") + std::to_string(skin) + "}";
        return list;
    }() + "]}";
    OpenStore();
    SelectTab(PopupStore::PremiumSkins);
    Frames(1);
    auto* grid = PremiumContent()->GetComponent<ItemGrid>();
    const auto items = Items<StorePremiumSkinItem>(PremiumContent());
    ASSERT_EQ(items.size(), 14u);
    // Six cards to a page: indexes 0 to 5, 6 to 11, and 12 and 13 on the third.
    EXPECT_EQ(grid->pageCount(), 3);
    EXPECT_EQ(grid->m_pageLabel->text, "1/3");
    EXPECT_TRUE(items[5]->gameObject().activeSelf());
    EXPECT_FALSE(items[6]->gameObject().activeSelf());
    grid->NextPage();
    grid->NextPage();
    // One call more than there are pages left: the grid stays on the last page and does not wrap
    // to the first.
    grid->NextPage();
    Frames(1);
    EXPECT_EQ(grid->m_pageLabel->text, "3/3");
    EXPECT_FALSE(items[11]->gameObject().activeSelf());
    EXPECT_TRUE(items[13]->gameObject().activeSelf());
    SelectTab(PopupStore::CoinSkins);
    SelectTab(PopupStore::PremiumSkins);  // rebuilt from the first page
    Frames(1);
    EXPECT_EQ(grid->m_pageLabel->text, "1/3");
}

TEST_F(PopupStoreTest, TheCoinTabCountsItsPagesFromTheStartWhileItsItemsArrive) {
    MainModel::storeConfig = ReadShippedStore();  // 79 coin skins, 6 to a page
    OpenStore();
    SelectTab(PopupStore::CoinSkins);
    Frames(3);
    auto* grid = CoinContent()->GetComponent<ItemGrid>();
    // Guards the next check: with so few cards present, a page count taken from them could not
    // reach 14.
    ASSERT_LT(Items<StoreCoinSkinItem>(CoinContent()).size(), 10u) << "still arriving";
    // 79 cards at 6 to a page fill 13 pages and leave one card for a 14th, so the label must come
    // from the configured number of cards.
    EXPECT_EQ(grid->m_pageLabel->text, "1/14");
    Frames(100);
    ASSERT_EQ(Items<StoreCoinSkinItem>(CoinContent()).size(), 79u);
    EXPECT_EQ(grid->m_pageLabel->text, "1/14");
}

}  // namespace
}  // namespace bopli::test
