/*
 * Builds the skin changer in a scene, presses its arrows and panel buttons, and checks the order
 * of its list, its index, the visible panel and the previews sent. The model's owned and worn
 * skins are static state that has to be set before Build, because the list is made from them at
 * that moment. An arrow moves the index, shows the panel of that skin's group and sends a preview.
 * Trying or selecting a skin changes the worn one, and the list is then sorted again.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/store/ChangeSkinUI.h"
#include "game/store/StoreUiBuilder.h"
#include "game/store/TrySkinCoin.h"
#include "game/store/TrySkinPremium.h"
#include "game/store/TrySkinRescue.h"
#include "tests/game/store/StoreTestSupport.h"

namespace bopli::test {
namespace {

// The skin changer over the small store configuration (premium 3, 10; coin 24, 1, 2; rescue
// 5, 12), built as the result screen builds it, with the previews it sends recorded.
class ChangeSkinUITest : public StoreTest {
protected:
    ChangeSkinUITest() {
        m_previewToken =
            MainController::trySkinUIEvent.Add([this](int s) { previews.push_back(s); });
    }
    // The event is static and outlives the fixture, and its handler captures this. Without the
    // removal, a preview sent in a later test would write to a destroyed list.
    ~ChangeSkinUITest() override { MainController::trySkinUIEvent.Remove(m_previewToken); }

    // Needs a canvas in the scene already. The returned changer belongs to the scene, so the
    // reference holds as long as the scene keeps the object.
    ChangeSkinUI& Build() {
        UiBuilder b(engine.activeScene());
        GameObject& canvas = engine.activeScene().FindObjectOfType<ui::Canvas>()->gameObject();
        return StoreUiBuilder::BuildChangeSkinUI(b, canvas, UiAnchors::kBottom, {0, 40});
    }
    // Reduces the entries to skin numbers in list order, whatever their group. An empty slot reads
    // as 0.
    static std::vector<int> Skins(const ChangeSkinUI& changer) {
        std::vector<int> skins;
        for (const SkinEntry& entry : changer.m_skins)
            skins.push_back(SkinOf(entry));
        return skins;
    }
    static bool PanelShown(const Component* panel) { return panel->gameObject().activeSelf(); }

    std::vector<int> previews;

private:
    Event<int>::Token m_previewToken = 0;
};

TEST_F(ChangeSkinUITest, NotOwnedSkinsComeFirstThenTheWornOneThenTheOwnedOnes) {
    // Of the seven skins, 3, 10, 2 and 12 are not owned and keep their configured order. Skin 1 is
    // worn, and 24 and 5 follow as owned.
    MainModel::unlockSkins = {24, 1, 5};
    MainModel::currentSkin = 1;
    ChangeSkinUI& changer = Build();
    // Premium skins are sorted by ownership like the others.
    EXPECT_EQ(Skins(changer), (std::vector<int>{3, 10, 2, 12, 1, 24, 5}));
    // The four skins not owned take positions 0 to 3, so the changer opens on the worn skin at 4.
    EXPECT_EQ(changer.m_index, 4);
    // Until an arrow is pressed the panels stay as built.
    EXPECT_FALSE(PanelShown(changer.m_coin));
    EXPECT_TRUE(previews.empty());
}

TEST_F(ChangeSkinUITest, ArrowsWrapAroundTheList) {
    // Three not owned, the worn one, two owned.
    MainModel::storeConfig =
        R"({"coin_skins": [{"skin": 1}, {"skin": 2}, {"skin": 4}, {"skin": 24}, {"skin": 6},
                           {"skin": 7}]})";
    MainModel::unlockSkins = {24, 6, 7};
    ChangeSkinUI& changer = Build();
    // The list is 1, 2, 4, then the worn 24, then 6 and 7.
    ASSERT_EQ(changer.m_index, 3);
    changer.RightOnclick();
    changer.RightOnclick();
    EXPECT_EQ(changer.m_index, 5);
    EXPECT_EQ(previews.back(), 7);
    // From 5, the last of six positions, right leads to 0 and skin 1. Left from there leads back
    // to 5 and skin 7.
    changer.RightOnclick();
    EXPECT_EQ(changer.m_index, 0);
    changer.LeftOnclick();
    EXPECT_EQ(changer.m_index, 5);
    // One preview for each of the four presses. The worn skin, where the changer opened, was not
    // sent.
    EXPECT_EQ(previews, (std::vector<int>{6, 7, 1, 7}));
}

TEST_F(ChangeSkinUITest, EachGroupShowsItsPanelAndTheWornSkinShowsNoButton) {
    MainModel::unlockSkins = {24};
    ChangeSkinUI& changer = Build();  // 3 10 1 2 5 12 | 24
    changer.LeftOnclick();            // 12, a rescue skin not reached
    EXPECT_TRUE(PanelShown(changer.m_rescue));
    EXPECT_FALSE(PanelShown(changer.m_coin));
    EXPECT_TRUE(Shown(changer.m_rescue->m_buttonTry));
    EXPECT_FALSE(Shown(changer.m_rescue->m_buttonGetFree));
    EXPECT_FALSE(Shown(changer.m_rescue->m_textUnlock));
    // The text is filled in although the label is hidden. The store's rescue item differs: there
    // the label is visible next to the try button.
    EXPECT_EQ(changer.m_rescue->m_textUnlock->text, "UNLOCK AT LEVEL 12");

    changer.RightOnclick();  // 24, worn
    EXPECT_TRUE(PanelShown(changer.m_coin));
    EXPECT_FALSE(Shown(changer.m_coin->m_buttonSelect));
    EXPECT_FALSE(Shown(changer.m_coin->m_buttonTry));
    EXPECT_FALSE(Shown(changer.m_coin->m_buttonBuy));
    EXPECT_EQ(changer.m_coin->m_textPrice->text, "100");

    changer.RightOnclick();  // 3, premium: always owned
    EXPECT_TRUE(PanelShown(changer.m_premium));
    // Skin 3 is missing from the unlocked skins and so is sorted among those not owned, yet its
    // panel offers selecting and not trying.
    EXPECT_TRUE(Shown(changer.m_premium->m_buttonSelect));
    EXPECT_FALSE(Shown(changer.m_premium->m_buttonTry));
}

TEST_F(ChangeSkinUITest, TryingASkinMovesItToTheWornPlace) {
    MainModel::unlockSkins = {24};
    ChangeSkinUI& changer = Build();
    changer.RightOnclick();
    changer.RightOnclick();
    changer.RightOnclick();  // skin 1, a coin skin not owned
    ASSERT_EQ(previews.back(), 1);
    EXPECT_TRUE(Shown(changer.m_coin->m_buttonTry));
    MainController::TrySkin(1);  // the reward of the try advert
    // Skin 1 leaves position 2 and goes behind the five skins not owned, to position 5. Skin 24,
    // no longer worn, follows in the owned group.
    EXPECT_EQ(Skins(changer), (std::vector<int>{3, 10, 2, 5, 12, 1, 24}));
    EXPECT_EQ(changer.m_index, 5);
    // The panel is refreshed by the change itself, without another arrow press.
    EXPECT_FALSE(Shown(changer.m_coin->m_buttonTry));
    EXPECT_FALSE(Shown(changer.m_coin->m_buttonSelect));

    // Wearing the old skin again from its panel.
    changer.RightOnclick();
    changer.m_coin->OnclickSelect();
    EXPECT_EQ(MainModel::currentSkin, 24);
    // Trying did not unlock skin 1, so it returns to its configured place among the skins not
    // owned.
    EXPECT_EQ(Skins(changer), (std::vector<int>{3, 10, 1, 2, 5, 12, 24}));
    EXPECT_EQ(Preferences::Store().GetInt(GameConstant::PLAYER_PREF_CURRENT_SKIN, 0), 24);
}

TEST_F(ChangeSkinUITest, AWornSkinOutsideTheStoreLeavesAnEmptySlot) {
    MainModel::currentSkin = 99;
    MainModel::unlockSkins = {24, 99};
    ChangeSkinUI& changer = Build();
    // The slot of the worn skin is kept as 0 at position 6. Skin 99 is owned too, but without a
    // store entry it is not listed.
    EXPECT_EQ(Skins(changer), (std::vector<int>{3, 10, 1, 2, 5, 12, 0, 24}));
    // With no entry for the worn skin the index stays at the start of the list, not at the empty
    // slot.
    EXPECT_EQ(changer.m_index, 0);
    for (int i = 0; i < 5; ++i)
        changer.RightOnclick();
    // Five presses from 0 lead to skin 12 at position 5. Clearing their previews leaves the last
    // check to the empty slot alone.
    previews.clear();
    EXPECT_TRUE(PanelShown(changer.m_rescue));
    changer.RightOnclick();  // the empty slot
    EXPECT_FALSE(PanelShown(changer.m_premium));
    EXPECT_FALSE(PanelShown(changer.m_coin));
    EXPECT_FALSE(PanelShown(changer.m_rescue));
    EXPECT_TRUE(previews.empty());
}

}  // namespace
}  // namespace bopli::test
