#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace bopli::ui {

class Graphic;
class Text;

// One line of text entry. A pointer going down on the field focuses it, and going down
// elsewhere ends the focus. While focused it takes what is typed (Input::inputString): up to
// maxLength characters (0: no limit), backspace deleting the last one; return submits, raising
// onSubmit, and ends the focus. The text shows in textComponent and the placeholder while it
// is empty; the caret, a graphic on a child of the text's object, blinks at the end of the text
// while focused.
class InputField : public Selectable {
public:
    // What typing may enter: anything, or a whole number (digits, a minus sign first).
    enum class ContentType { Standard, IntegerNumber };

    static constexpr float kCaretBlinkSeconds = 0.5f;  // shown, then hidden as long

    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    Graphic* caret = nullptr;
    int maxLength = 0;  // characters (code points)
    ContentType contentType = ContentType::Standard;

    const std::string& text() const { return m_text; }
    // Cut to maxLength; raises onValueChanged when the text changes.
    void SetText(std::string text);
    bool isFocused() const { return m_focused; }
    // Whether a field takes the keys of this frame: one is focused, or was until Return ended
    // its typing in this frame. Return is then the field's, not a press of another control.
    static bool TakesKeysThisFrame();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;

    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;
    void Update() override;

private:
    void TakeTyped();
    // Whether a character starting with this byte may follow the text.
    bool Accepts(const std::string& text, unsigned char lead) const;
    void ShowText();
    void Blink();

    std::string m_text;
    bool m_focused = false;
    float m_blinkStart = 0;
    static inline long s_typingFrame = -1;  // the last frame a focused field took keys
};

}  // namespace bopli::ui
