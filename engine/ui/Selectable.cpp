/*
 * Turns the pointer events of the UI system into control state, tint and events. Pointer ids are
 * kept in two lists, over and pressed, so that several fingers can share one control. An up leaves
 * its id in m_released, which the click right after it consumes. LetGo empties all of this when
 * the control stops taking input.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace bopli::ui {

void Selectable::SetInteractable(bool interactable) {
    if (interactable == m_interactable)
        return;
    m_interactable = interactable;
    if (!interactable)
        LetGo(true);
    ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    if (!m_interactable || std::ranges::find(m_over, event.pointerId) != m_over.end())
        return;
    m_over.push_back(event.pointerId);
    if (m_over.size() == 1) {
        ApplyTint();
        onPointerEnter.Raise();
    }
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    // An id that was refused on entering, or already dropped by LetGo, is not in the list, so no
    // exit comes without its enter.
    if (std::erase(m_over, event.pointerId) == 0 || !m_over.empty())
        return;
    ApplyTint();
    onPointerExit.Raise();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!m_interactable)
        return;
    m_pressed.push_back(event.pointerId);
    onPointerDown.Raise();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    m_released.reset();
    if (std::erase(m_pressed, event.pointerId) == 0)
        return;
    // Set before the event is raised: a listener that makes the control non-interactable clears it
    // again through LetGo, and no click follows.
    m_released = event.pointerId;
    onPointerUp.Raise();
}

void Selectable::OnPointerClick(const PointerEvent& event) {
    const bool pressedHere = m_released == event.pointerId;
    m_released.reset();
    if (pressedHere && m_interactable)
        OnClick();
}

void Selectable::LetGo(bool notify) {
    m_released.reset();
    const bool wasOver = !m_over.empty();
    // Emptied before the ups are raised, so their listeners already see isPointerOver() as false.
    m_over.clear();
    for (std::size_t n = m_pressed.size(); n > 0; --n) {
        m_pressed.pop_back();
        if (notify)
            onPointerUp.Raise();
    }
    if (wasOver && notify)
        onPointerExit.Raise();
}

void Selectable::ApplyTint() {
    Graphic* target = targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>();
    if (!target)
        return;
    target->SetTint(!m_interactable ? disabledColor : isPointerOver() ? pressedColor : normalColor);
}

void Selectable::Awake() {
    RectTransform::Of(gameObject());
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    const bool destroyed = isDestroyed() || gameObject().isDestroyed();
    LetGo(!destroyed);
    if (!destroyed)
        ApplyTint();
    // The UI system holds a plain pointer to the selected control, which must not outlive it.
    if (auto* system = Engine::Current().FindSystem<UiSystem>();
        system && system->selected() == this)
        system->Select(nullptr);
}

}  // namespace bopli::ui
