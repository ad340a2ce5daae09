/*
 * Turns a held pointer's vertical movement into an offset of the content. OnPointerDown records
 * where the pointer and the content were, and Update follows the touch with that id, working from
 * those starting values rather than adding up small steps.
 */
#include "engine/ui/DragScroll.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace bopli::ui {

float DragScroll::LocalY(Vector2 pixel) const {
    return RectTransform::Of(gameObject()).ScreenToLocalPoint(pixel).y;
}

void DragScroll::OnPointerDown(const PointerEvent& event) {
    if (!content)
        return;
    m_dragging = true;
    m_pointer = event.pointerId;
    m_startY = LocalY(event.position);
    m_startOffset = content->anchoredPosition.y;
}

void DragScroll::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId == m_pointer)
        m_dragging = false;
}

void DragScroll::Update() {
    if (!m_dragging)
        return;
    const auto& touches = Engine::Current().System<Input>().touches();
    const auto touch = std::find_if(touches.begin(), touches.end(),
                                    [this](const Touch& t) { return t.id == m_pointer; });
    // A touch can vanish without an OnPointerUp reaching this object, so its absence ends the drag
    // too.
    if (touch == touches.end()) {
        m_dragging = false;
        return;
    }
    // Content 900 high in a 600 rect may move 300: a drag of 250 up from offset 100 gives 350,
    // clamped to 300. Shorter content has an overflow of 0 and stays at 0.
    const float overflow =
        std::max(0.0f, content->sizeDelta.y - RectTransform::Of(gameObject()).rect().height);
    content->anchoredPosition.y =
        std::clamp(m_startOffset + LocalY(touch->position) - m_startY, 0.0f, overflow);
}

}  // namespace bopli::ui
