// Keys work a panel's buttons through its FocusNavigator; of the navigators shown, the one shown
// last takes the keys.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace bopli {
namespace {

class FocusNavigatorTest : public test::UiFixture {
protected:
    // A panel over the whole canvas with a navigator, hidden.
    ui::FocusNavigator& NewPanel(const char* name) {
        auto& panel = AddChild<ui::Image>(canvas, name, {0, 0}, {}, {1280, 720});
        auto& navigator = panel.gameObject().AddComponent<ui::FocusNavigator>();
        panel.gameObject().SetActive(false);
        return navigator;
    }
    // A button in a row along the panel's top, counting its presses.
    ui::Button& NewButton(Component& panel, const char* name, float x) {
        auto& image = AddChild<ui::Image>(panel, name, {0, 1}, {x, -100}, {100, 100});
        auto& button = image.gameObject().AddComponent<ui::Button>();
        presses.push_back(0);
        button.onClick.Add([this, i = presses.size() - 1] { ++presses[i]; });
        return button;
    }
    void Show(Component& panel, bool shown = true) {
        panel.gameObject().SetActive(shown);
        engine.RunFrames(1);
    }
    void Key(bopli::Key key) {
        fingers.SetKey(key, true);
        engine.RunFrames(1);
        fingers.SetKey(key, false);
        engine.RunFrames(1);
    }
    static const char* Name(const ui::FocusNavigator& navigator) {
        return navigator.focused() ? navigator.focused()->gameObject().name().c_str() : "<none>";
    }
    static bool RingShown(const ui::FocusNavigator& navigator) {
        const Transform* ring = navigator.focused() ? navigator.focused()->transform().Find("focus")
                                                    : navigator.transform().Find("focus");
        return ring && ring->gameObject().activeInHierarchy();
    }

    ui::Canvas& canvas = NewCanvas();
    std::vector<int> presses;
};

TEST_F(FocusNavigatorTest, ThePanelShownLastTakesTheKeysAndGivesThemBackWhenHidden) {
    // The popup is made first, so that it works before the screen in a frame.
    ui::FocusNavigator& popup = NewPanel("popup");
    ui::Button& close = NewButton(popup, "close", 600);
    NewButton(popup, "buy", 900);
    close.onClick.Add([&popup] { popup.gameObject().SetActive(false); });
    ui::FocusNavigator& screen = NewPanel("screen");
    ui::Button& play = NewButton(screen, "play", 20);
    NewButton(screen, "store", 300);
    Show(screen);
    screen.Focus(&play);

    Show(popup);
    EXPECT_TRUE(popup.onTop());
    EXPECT_FALSE(screen.onTop());
    EXPECT_FALSE(RingShown(screen)) << "one ring at a time";
    Key(Key::Right);
    EXPECT_STREQ(Name(popup), "buy");
    EXPECT_STREQ(Name(screen), "play") << "the screen below keeps still";
    Key(Key::Left);
    Key(Key::Enter);  // the popup's close: hidden in the frame of the press
    EXPECT_EQ(presses, (std::vector<int>{1, 0, 0, 0}))
        << "the press that closed the popup is not the screen's too";
    EXPECT_TRUE(screen.onTop());
    EXPECT_TRUE(RingShown(screen));
    Key(Key::Enter);
    EXPECT_EQ(presses, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(FocusNavigatorTest, PassesOverHiddenButtonsAndThoseOfANavigatorWithin) {
    ui::FocusNavigator& screen = NewPanel("screen");
    NewButton(screen, "play", 20);
    NewButton(screen, "secret", 300).navigable = false;
    ui::FocusNavigator& inner = NewPanel("inner");
    inner.transform().SetParent(&screen.transform(), false);
    NewButton(inner, "inner-button", 600);
    Show(inner);
    inner.SetEnabled(false);  // shown, but its controls are still not the screen's
    NewButton(screen, "store", 900);
    Show(screen);
    EXPECT_STREQ(Name(screen), "play");
    Key(Key::Right);
    EXPECT_STREQ(Name(screen), "store");
}

TEST_F(FocusNavigatorTest, TheRingOutlivesTheControlItWasOnAndAFocusGivenBeforeShowingStays) {
    ui::FocusNavigator& panel = NewPanel("panel");
    ui::Button& first = NewButton(panel, "first", 20);
    ui::Button& second = NewButton(panel, "second", 300);
    Show(panel);
    ASSERT_STREQ(Name(panel), "first");
    GameObject::Destroy(&first.gameObject());  // a list rebuilt under the focus
    engine.RunFrames(1);  // it goes at the end of the frame, and takes the focus no more
    EXPECT_STREQ(Name(panel), "second");
    EXPECT_TRUE(RingShown(panel));

    Show(panel, false);
    NewButton(panel, "third", 20);  // where the focus would start
    panel.Focus(&second);           // by the panel's own set-up, before it is shown
    Show(panel);
    EXPECT_STREQ(Name(panel), "second");
}

TEST_F(FocusNavigatorTest, SpacePressesOnlyWhereItIsAsked) {
    ui::FocusNavigator& panel = NewPanel("panel");
    NewButton(panel, "play", 20);
    Show(panel);
    Key(Key::Space);
    EXPECT_EQ(presses[0], 0) << "the jump key is not a press in a level's panels";
    panel.spacePresses = true;
    Key(Key::Space);
    EXPECT_EQ(presses[0], 1);
}

}  // namespace
}  // namespace bopli
