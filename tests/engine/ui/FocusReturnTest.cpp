// Return is one press: while a text field takes the typing it ends the typing there, and the
// control the keys' focus ring rests on is pressed only by a Return of its own, whichever of
// the two runs first in the frame.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace bopli {
namespace {

class FocusReturnTest : public test::UiFixture {
protected:
    void Return() {
        fingers.TypeText("\n");
        fingers.SetKey(Key::Enter, true);
        engine.RunFrames(1);
        fingers.SetKey(Key::Enter, false);
        engine.RunFrames(1);
    }
};

TEST_F(FocusReturnTest, AReturnThatEndsTheTypingPressesNothingElse) {
    for (const bool navigatorFirst : {true, false}) {
        SCOPED_TRACE(navigatorFirst ? "navigator updated first" : "field updated first");
        ui::Canvas& canvas = NewCanvas();
        GameObject& panel = canvas.gameObject();
        ui::FocusNavigator* navigator =
            navigatorFirst ? &panel.AddComponent<ui::FocusNavigator>() : nullptr;
        auto& box = AddChild<ui::Image>(canvas, "field", {0.5f, 0.5f}, {0, 100}, {300, 60});
        auto& field = box.gameObject().AddComponent<ui::InputField>();
        field.textComponent = &AddChild<ui::Text>(box, "text", {0.5f, 0.5f}, {}, {280, 40});
        auto& button = AddChild<ui::Image>(canvas, "ok", {0.5f, 0.5f}, {0, -100}, {200, 80})
                           .gameObject()
                           .AddComponent<ui::Button>();
        int presses = 0;
        button.onClick.Add([&presses] { ++presses; });
        if (!navigator)
            navigator = &panel.AddComponent<ui::FocusNavigator>();
        engine.RunFrames(2);
        navigator->Focus(&button);

        Tap({640, 260});  // the field
        ASSERT_TRUE(field.isFocused());
        Return();
        EXPECT_FALSE(field.isFocused());
        EXPECT_EQ(presses, 0);
        Return();
        EXPECT_EQ(presses, 1);

        panel.SetActive(false);
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace bopli
