// The home screen and its popups worked by keys: where the focus starts in each state, popups
// taking the keys while open, and backing out of them.
#include <gtest/gtest.h>

#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "tests/game/home/HomeTestSupport.h"
#include "tests/game/store/StoreTestSupport.h"

namespace bopli::test {
namespace {

class HomeKeysTest : public HomeTest {
protected:
    // Holds the key down for one frame and up for the next, so two taps of the same key in a row
    // count as two presses.
    void Tap(Key key) {
        fingers->SetKey(key, true);
        Frames(1);
        fingers->SetKey(key, false);
        Frames(1);
    }
    // The focused control of the navigator that takes the keys.
    std::string Focused() {
        // Several navigators may be alive at once, so the one on top is looked for; one without a
        // focus is passed over.
        for (auto* navigator : engine.activeScene().FindObjectsOfType<ui::FocusNavigator>()) {
            if (navigator->onTop() && navigator->focused())
                return navigator->focused()->gameObject().name();
        }
        return "<none>";
    }
    bool Open(GameObject* popup) const { return popup && popup->activeInHierarchy(); }
};

TEST_F(HomeKeysTest, TheFocusStartsOnWhatEachStateOffersFirst) {
    struct Case {
        const char* state;
        std::optional<LevelResult> result;
        const char* focused;
    };
    // Map level 3 offers the doubling free and 6 by advert; with 0 coins there is nothing to
    // double, so the focus falls to play.
    const Case cases[] = {
        {"idle", std::nullopt, "button-play"},
        {"completed, free doubling", Completed(3, 10, 100), "button-x2-reward"},
        {"completed, doubling by advert", Completed(6, 10, 100), "button-x2-reward-ads"},
        {"completed without coins", Completed(3, 0, 100), "button-play"},
        {"failed", LevelResult{false, 3, 2, 100, 0, 0}, "button-retry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        OpenHome(c.result);
        Frames(1);
        EXPECT_EQ(Focused(), c.focused);
    }
}

TEST_F(HomeKeysTest, APopupTakesTheKeysAndEscapeGivesThemBackToTheButtonThatOpenedIt) {
    MainModel::storeConfig = kStoreConfig;
    OpenHome(std::nullopt);
    Frames(1);
    // From play, where the focus starts: left to the side buttons, then up twice to the store.
    for (Key key : {Key::Left, Key::Up, Key::Up})
        Tap(key);
    ASSERT_EQ(Focused(), "button-store");
    Tap(Key::Enter);
    Frames(20);
    ASSERT_TRUE(Open(popups->m_store));
    EXPECT_EQ(Focused(), "toggle-COINS") << "the popup's control nearest the top left";
    // Right moves the focus from the coins tab to its neighbour and Enter presses it, which the
    // selected tab then shows.
    Tap(Key::Right);
    Tap(Key::Enter);
    EXPECT_EQ(popups->m_store->GetComponent<PopupStore>()->selected(), PopupStore::PremiumSkins);

    Tap(Key::Escape);
    Frames(30);  // the closing tween
    EXPECT_FALSE(Open(popups->m_store));
    EXPECT_TRUE(Shown(home->m_mainPanel));
    EXPECT_EQ(Focused(), "button-store");
    Tap(Key::Space);  // Space presses at the home, as Return does
    Frames(20);
    EXPECT_TRUE(Open(popups->m_store));
}

TEST_F(HomeKeysTest, OncePlayIsPressedTheKeysLeaveTheHomeAlone) {
    OpenHome(std::nullopt);
    Frames(1);
    Tap(Key::Enter);
    EXPECT_TRUE(home->transitionStarted());
    // The same left, up, up and Enter open the store in the test above; here the transition has
    // begun, so they must do nothing.
    for (Key key : {Key::Left, Key::Up, Key::Up, Key::Enter})
        Tap(key);
    Frames(10);
    EXPECT_TRUE(popups->openPopups().empty()) << "no store over the closing circle";
}

}  // namespace
}  // namespace bopli::test
