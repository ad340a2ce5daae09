/*
 * Tests the treasure popup: nine chests, each opened with a key, pay out a list of gifts that
 * includes one skin. A gift leaves m_gifts as its chest opens and keyQuantity falls by one; once
 * the keys or the chests run out, the back button shows. Three more keys for an advert are offered
 * when the keys are gone and chests remain. The fixture sets the keys before opening, so the first
 * display already matches them.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/home/PopupTreasure.h"
#include "game/home/PopupTreasureItem.h"
#include "game/home/PopupsTestSupport.h"
#include "support/ScriptedAds.h"

namespace bopli::test {
namespace {

class PopupTreasureTest : public PopupsTest {
protected:
    PopupTreasure& Show(int keys) {
        MainModel::keyQuantity = keys;
        return Open<PopupTreasure>(PopupType::Treasure);
    }
    // Taps the closed chests in order until `count` were tapped, and lets their lids open.
    void Tap(PopupTreasure& popup, int count) {
        // Opened chests have their button off and are passed over without counting. With fewer
        // closed chests than count the loop just ends, so a call may tap nothing.
        for (GameObject* chest : popup.m_objectItems) {
            if (count == 0)
                break;
            if (chest->GetComponent<ui::Button>()->interactable()) {
                popup.ItemOnclick(*chest);
                --count;
            }
        }
        Seconds(PopupTreasureItem::kOpenSeconds + 0.1f);
    }
    // The row is the parent of the key images and is switched as a whole.
    static bool KeyRowShown(const PopupTreasure& popup) {
        return popup.m_imageKeys.front()->transform().parent()->gameObject().activeSelf();
    }
    // The first entry of m_spriteKeys is the picture of a key in hand; a slot with another sprite
    // counts as empty.
    static int FilledSlots(const PopupTreasure& popup) {
        int filled = 0;
        for (const ui::Image* slot : popup.m_imageKeys)
            filled += slot->sprite == popup.m_spriteKeys[0] ? 1 : 0;
        return filled;
    }
};

TEST_F(PopupTreasureTest, ThreeKeysOpenThreeChestsThenBackAndTheKeyAdvertShow) {
    PopupTreasure& popup = Show(3);
    EXPECT_EQ(popup.m_gifts.size(), 9u);
    EXPECT_EQ(std::count(popup.m_gifts.begin(), popup.m_gifts.end(), PopupTreasure::kSkinGift), 1);
    EXPECT_TRUE(KeyRowShown(popup));
    EXPECT_EQ(FilledSlots(popup), 3);
    EXPECT_FALSE(Shown(popup.m_buttonBack));
    EXPECT_FALSE(Shown(popup.m_buttonGet));
    Tap(popup, 3);
    EXPECT_EQ(MainModel::keyQuantity, 0);
    // The spent keys must be stored too, or they would be back after a restart.
    EXPECT_EQ(Preferences::Store().GetInt(GameConstant::PLAYER_PREF_KEY_QUANTITY), 0);
    EXPECT_EQ(popup.m_gifts.size(), 6u);
    EXPECT_TRUE(Shown(popup.m_buttonBack));
    EXPECT_TRUE(Shown(popup.m_buttonGet));
    EXPECT_FALSE(KeyRowShown(popup));

    InstallScriptedAds(engine);
    popup.GetKeyOnclick();
    Frames(2);
    EXPECT_EQ(MainModel::keyQuantity, 3);
    EXPECT_FALSE(Shown(popup.m_buttonGet));
    EXPECT_TRUE(Shown(popup.m_buttonBack));  // stays for this showing
}

TEST_F(PopupTreasureTest, MoreKeysThanChestsStillCloses) {
    PopupTreasure& popup = Show(12);
    Tap(popup, 9);
    // Here 12 - 9 = 3 keys are left, so the back button must react to the empty gift list as well
    // as to a lack of keys.
    EXPECT_EQ(MainModel::keyQuantity, 3);
    EXPECT_TRUE(popup.m_gifts.empty());
    EXPECT_TRUE(Shown(popup.m_buttonBack));
    EXPECT_FALSE(Shown(popup.m_buttonGet));
    Tap(popup, 1);  // nothing left to open: no key spent
    EXPECT_EQ(MainModel::keyQuantity, 3);
    popup.GetKeyOnclick();
    EXPECT_EQ(MainModel::keyQuantity, 3);
}

TEST_F(PopupTreasureTest, EveryChestPaysItsPrizeAndTheLastLeavesNoAdvert) {
    Random::Shared().Seed(7);
    PopupTreasure& popup = Show(9);
    const int skin = popup.m_skin;
    Tap(popup, 9);
    EXPECT_TRUE(MainModel::HasSkin(skin));
    EXPECT_GT(MainModel::totalCoin + MainModel::totalHeart, 0);
    EXPECT_EQ(MainModel::totalCoin % 100, 0);
    EXPECT_FALSE(Shown(popup.m_buttonGet));
    for (GameObject* chest : popup.m_objectItems) {
        const auto* item = chest->GetComponent<PopupTreasureItem>();
        EXPECT_FALSE(Shown(item->m_cover));
        EXPECT_TRUE(Shown(item->m_gift));
        const std::string& figure = item->m_text->text;
        const auto sprite = item->m_giftIcon->sprite;
        // The icon tells which prize the chest held, and so which figure it may show. The skin has
        // a picture outside this list and no figure.
        if (sprite == popup.m_spriteGifts[0]) {
            EXPECT_EQ(figure, "+1");
        } else if (sprite == popup.m_spriteGifts[1]) {
            EXPECT_TRUE(figure == "+2" || figure == "+3") << figure;
        } else if (sprite != popup.m_spriteGifts[2]) {
            EXPECT_EQ(figure, "");  // the skin
        }
    }
}

TEST_F(PopupTreasureTest, TheSkinPrizeIsNeverOwnedWhileOthersRemain) {
    MainModel::BuySkin(3);  // of the premium skins 3 and 10
    std::set<int> prizes;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Shared().Seed(seed);
        // The skin is drawn on opening, so no key is needed here; with 3 owned, each of the 20
        // seeds has to give 10.
        prizes.insert(Show(0).m_skin);
        Close(PopupType::Treasure);
    }
    EXPECT_EQ(prizes, std::set<int>{10});
    MainModel::BuySkin(10);
    EXPECT_EQ(Show(0).m_skin, 3);  // all owned: the first premium skin
}

}  // namespace
}  // namespace bopli::test
