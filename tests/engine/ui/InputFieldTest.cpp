/*
 * Types into a focused field through the fixture's fake input and checks its text, its events and
 * the look of its hint and caret. A tap on the field gives it the focus, and typed text is then
 * taken in on the next frame. A tap elsewhere, a return or hiding the field ends the focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace bopli {
namespace {

// A name field in the middle of the screen, with a button-free spot elsewhere to tap.
class InputFieldTest : public test::UiFixture {
protected:
    void SetUp() override {
        field.textComponent = &text;
        field.placeholder = &hint;
        field.caret = &caret;
        field.maxLength = 8;
        hint.text = "Your name";
        text.alignment = TextAlign::Left;
        field.onValueChanged.Add([this](const std::string& t) { changes.push_back(t); });
        field.onSubmit.Add([this](const std::string& t) { submitted.push_back(t); });
    }
    // The text is only queued by the first call; the frame that follows lets the field read it.
    void Type(const std::string& typed) {
        fingers.TypeText(typed);
        engine.RunFrames(1);
    }

    static constexpr Vector2 kOnField{640, 360};
    // Members are built in declaration order, so each parent has to stand above the children made
    // from it.
    ui::Canvas& canvas = NewCanvas();
    ui::Image& box = AddChild<ui::Image>(canvas, "name", {0.5f, 0.5f}, {}, {300, 50});
    ui::InputField& field = box.gameObject().AddComponent<ui::InputField>();
    ui::Text& text = AddChild<ui::Text>(box, "text", {0.5f, 0.5f}, {}, {280, 40});
    ui::Text& hint = AddChild<ui::Text>(box, "hint", {0.5f, 0.5f}, {}, {280, 40});
    // Anchored to the middle of the text's left edge, so the caret's anchored x is a distance from
    // where the text begins.
    ui::Image& caret = AddChild<ui::Image>(text, "caret", {0, 0.5f}, {}, {3, 30});
    std::vector<std::string> changes, submitted;
};

TEST_F(InputFieldTest, TypesOnlyWhileFocused) {
    Type("ignored");
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(hint.enabled());
    EXPECT_FALSE(caret.enabled());

    Tap(kOnField);
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(ui.selected(), &field);
    Type("Bo");
    Type("pli");
    EXPECT_EQ(field.text(), "Bopli");
    EXPECT_EQ(text.text, "Bopli");
    EXPECT_FALSE(hint.enabled());
    // One change is raised for each frame's batch of typing, not one per character.
    EXPECT_EQ(changes, (std::vector<std::string>{"Bo", "Bopli"}));

    Tap({100, 100});  // elsewhere: the focus ends
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ui.selected(), nullptr);
    Type("x");
    EXPECT_EQ(field.text(), "Bopli");
}

TEST_F(InputFieldTest, AnIntegerFieldTakesDigitsAndALeadingMinusOnly) {
    field.contentType = ui::InputField::ContentType::IntegerNumber;
    Tap(kOnField);
    // Letters, the dot, the space and the accented letter are dropped, and so is the second minus,
    // as it no longer leads.
    Type("-1a2.-3 \xC3\xA9");
    EXPECT_EQ(field.text(), "-123");
}

TEST_F(InputFieldTest, BackspaceDeletesWholeCharactersAndTheLimitCountsThem) {
    Tap(kOnField);
    Type("A\xC3\xA9\xE2\x82\xAC!");  // A, e-acute, euro sign, !: four characters in seven bytes
    EXPECT_EQ(field.text(), "A\xC3\xA9\xE2\x82\xAC!");
    // The two deletions take the exclamation mark and then all three bytes of the euro sign.
    // Removing single bytes would leave broken UTF-8.
    Type("\b\b");
    EXPECT_EQ(field.text(), "A\xC3\xA9");
    // Two characters are left, so six of the ten digits fit.
    Type("1234567890");  // stops at eight characters
    // The literal is split because digits right after the hex escape would be read as part of it.
    EXPECT_EQ(field.text(),
              "A\xC3\xA9"
              "123456");
    Type("\b\b\b\b\b\b\b\b\b\b");  // more than there are
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(hint.enabled());
    Type("a\tb\x7F");  // control characters are dropped
    EXPECT_EQ(field.text(), "ab");

    // Text set from code is cut to the same limit of eight, here including the trailing space.
    field.SetText("far too long a name");
    EXPECT_EQ(field.text(), "far too ");
}

TEST_F(InputFieldTest, ReturnSubmitsAndEndsTheFocus) {
    Tap(kOnField);
    Type("Ada\nlost");  // what follows the return is not typed
    EXPECT_EQ(field.text(), "Ada");
    EXPECT_EQ(submitted, (std::vector<std::string>{"Ada"}));
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ui.selected(), nullptr);
}

TEST_F(InputFieldTest, TheCaretBlinksAtTheEndOfTheText) {
    Tap(kOnField);
    Type("Ada");
    EXPECT_TRUE(caret.enabled());
    // Left-aligned: the caret follows the text's width from the rect's left edge.
    const float width = text.PreferredSize().x;
    EXPECT_GT(width, 10);
    EXPECT_EQ(caret.rectTransform().anchoredPosition, Vector2(width, 0));
    // One and a half periods land in the middle of the hidden phase, and one more in the middle of
    // the next visible one, so a frame of rounding cannot change the result.
    engine.RunSeconds(ui::InputField::kCaretBlinkSeconds * 1.5f);
    EXPECT_FALSE(caret.enabled());
    engine.RunSeconds(ui::InputField::kCaretBlinkSeconds);
    EXPECT_TRUE(caret.enabled());
    Tap({100, 100});
    EXPECT_FALSE(caret.enabled());
}

TEST_F(InputFieldTest, ANonInteractableFieldCannotBeFocused) {
    field.SetInteractable(false);
    Tap(kOnField);
    EXPECT_FALSE(field.isFocused());
    // Hidden while focused, it lets the focus go.
    field.SetInteractable(true);
    Tap(kOnField);
    box.gameObject().SetActive(false);
    EXPECT_EQ(ui.selected(), nullptr);
    EXPECT_FALSE(field.isFocused());
}

}  // namespace
}  // namespace bopli
