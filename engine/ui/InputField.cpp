/*
 * Turns the bytes typed in a frame into edits of a UTF-8 string and keeps the text, placeholder
 * and caret graphics in step with it. While focused, Update passes input to TakeTyped, which edits
 * a copy and hands it to SetText; that cuts it to the limit, stores it, refreshes the graphics and
 * raises the change event. Focus changes and enabling refresh the graphics too. Blink runs on
 * unscaled time, so a zero time scale does not freeze the caret.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace bopli::ui {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char byte : text)
        count += IsContinuation(byte) ? 0 : 1;
    return count;
}

// The byte length of the UTF-8 sequence a lead byte starts.
std::size_t SequenceLength(unsigned char lead) {
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Trailing continuation bytes go first, then the lead byte: "aé" (61 C3 A9) loses A9 and C3 and
// leaves "a". Empty text stays empty.
void EraseLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(static_cast<unsigned char>(text.back())))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

std::string Truncated(std::string text, int maxLength) {
    if (maxLength <= 0)
        return text;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Counting at lead bytes puts the cut just before the first character over the limit, so
        // none is split: "aéb" with a limit of 2 is cut at byte 3.
        if (!IsContinuation(static_cast<unsigned char>(text[i])) &&
            ++count > static_cast<std::size_t>(maxLength)) {
            text.resize(i);
            break;
        }
    }
    return text;
}

float AlignFraction(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

}  // namespace

void InputField::SetText(std::string text) {
    text = Truncated(std::move(text), maxLength);
    if (text == m_text)
        return;
    m_text = std::move(text);
    ShowText();
    onValueChanged.Raise(m_text);
}

void InputField::OnSelect() {
    m_focused = true;
    m_blinkStart = Time::unscaledTime();
    ShowText();
}

void InputField::OnDeselect() {
    m_focused = false;
    ShowText();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::Update() {
    if (m_focused) {
        // Stamped before TakeTyped, since a return there can end the focus and TakesKeysThisFrame
        // must still answer true for this frame.
        s_typingFrame = Time::frameCount();
        TakeTyped();
    }
    Blink();
}

bool InputField::TakesKeysThisFrame() {
    if (s_typingFrame == Time::frameCount())
        return true;
    // Covers a caller that runs before the focused field's own Update has stamped the frame.
    const auto* system = Engine::Current().FindSystem<UiSystem>();
    const auto* field = system ? dynamic_cast<const InputField*>(system->selected()) : nullptr;
    return field && field->isFocused();
}

bool InputField::Accepts(const std::string& text, unsigned char lead) const {
    if (contentType == ContentType::Standard)
        return true;
    return (lead >= '0' && lead <= '9') || (lead == '-' && text.empty());
}

void InputField::TakeTyped() {
    const Input* input = Engine::Current().FindSystem<Input>();
    const std::string typed = input ? input->inputString() : std::string();
    if (typed.empty())
        return;
    std::string next = m_text;
    bool submit = false;
    for (std::size_t i = 0; i < typed.size() && !submit;) {
        const auto byte = static_cast<unsigned char>(typed[i]);
        // Clamped so that a sequence cut short at the end of the input does not run past it.
        const std::size_t length = std::min(SequenceLength(byte), typed.size() - i);
        if (byte == '\b') {
            EraseLastCharacter(next);
        } else if (byte == '\n' || byte == '\r') {
            submit = true;
        } else if (byte >= 0x20 && byte != 0x7F && !IsContinuation(byte) && Accepts(next, byte) &&
                   (maxLength <= 0 || CharacterCount(next) < static_cast<std::size_t>(maxLength))) {
            next.append(typed, i, length);
        }
        i += length;
    }
    m_blinkStart = Time::unscaledTime();  // the caret stays while typing
    // One call for the whole batch, so onValueChanged is raised at most once, and before onSubmit.
    SetText(std::move(next));
    if (submit) {
        onSubmit.Raise(m_text);
        // An onSubmit listener may have moved the selection, which must then be left alone.
        if (auto* system = Engine::Current().FindSystem<UiSystem>();
            system && system->selected() == this)
            system->Select(nullptr);
    }
}

void InputField::ShowText() {
    if (textComponent)
        textComponent->text = m_text;
    if (placeholder)
        placeholder->SetEnabled(m_text.empty());
    if (caret && textComponent) {
        // At the end of the text, which its alignment places about the rect's anchor.
        const float width = textComponent->PreferredSize().x;
        const float fraction = AlignFraction(textComponent->alignment);
        RectTransform& rt = caret->rectTransform();
        rt.anchorMin = rt.anchorMax = {fraction, 0.5f};
        rt.pivot = {0, 0.5f};
        // Centred text 80 wide ends 40 right of its anchor: 80 * (1 - 0.5). Right-aligned text
        // ends on it, giving 0.
        rt.anchoredPosition = {width * (1 - fraction), 0};
    }
    Blink();
}

void InputField::Blink() {
    if (!caret)
        return;
    const float phase = std::fmod(Time::unscaledTime() - m_blinkStart, 2 * kCaretBlinkSeconds);
    caret->SetEnabled(m_focused && phase < kCaretBlinkSeconds);
}

}  // namespace bopli::ui
