// The level jump commits only on its OK button. Return ends the typing in the field and is the
// field's alone: with the keys' focus ring resting on OK it does not press OK too.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputField.h"
#include "game/home/PopupCheat.h"
#include "tests/game/home/HomeTestSupport.h"

namespace bopli::test {
namespace {

class PopupCheatTest : public HomeTest {
protected:
    void SetUp() override {
        OpenHome(std::nullopt);
        MainModel::SaveMapLevel(4);
        panel = popups->m_cheat;
        panel->SetActive(true);
        Frames(2);
        ok = Find(*panel, {"card", "button-ok"});
        field = Find(*panel, {"card", "input"});
        ASSERT_TRUE(ok && field);
        builds = homeBuilds;
    }
    void Tap(GameObject& object) {
        fingers->SetTouch(0, ScreenCentre(object));
        Frames(1);
        fingers->RemoveTouch(0);
        Frames(1);
    }
    // Return as the keyboard gives it: a typed line end and the key, in one frame.
    void Return() {
        fingers->TypeText("\n");
        fingers->SetKey(Key::Enter, true);
        Frames(1);
        fingers->SetKey(Key::Enter, false);
        Frames(1);
    }
    bool Committed() const { return homeBuilds > builds; }

    GameObject* panel = nullptr;
    GameObject* ok = nullptr;
    GameObject* field = nullptr;
    int builds = 0;
};

TEST_F(PopupCheatTest, ReturnEndingTheTypingDoesNotPressTheFocusedOk) {
    panel->GetComponent<ui::FocusNavigator>()->Focus(ok->GetComponent<ui::Button>());
    Tap(*field);
    fingers->TypeText("0");
    Frames(1);
    ASSERT_EQ(field->GetComponent<ui::InputField>()->text(), "0");

    Return();
    ASSERT_FALSE(Committed()) << "the home reloaded, at map level " << MainModel::GetMapLevel();
    EXPECT_EQ(MainModel::GetMapLevel(), 5);
    EXPECT_FALSE(field->GetComponent<ui::InputField>()->isFocused());
    EXPECT_TRUE(Shown(panel));

    Return();  // now OK's: the ring is on it
    EXPECT_TRUE(Committed());
    EXPECT_EQ(MainModel::GetMapLevel(), 0);
}

TEST_F(PopupCheatTest, OkTappedCommitsAndCloseDoesNot) {
    Tap(*field);
    fingers->TypeText("12");
    Frames(1);
    Tap(*Find(*panel, {"card", "button-close"}));
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(Committed());
    panel->SetActive(true);
    Frames(2);
    Tap(*ok);
    EXPECT_TRUE(Committed());
    EXPECT_EQ(MainModel::GetMapLevel(), 12);
}

}  // namespace
}  // namespace bopli::test
