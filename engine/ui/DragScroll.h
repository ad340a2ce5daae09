#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace bopli::ui {

class RectTransform;

// Scrolls `content` up and down inside this object's rect (give the object a Mask to clip it)
// while a pointer that went down on it is dragged. The content, anchored at the top, moves no
// further than its height beyond the rect.
class DragScroll : public Component, public PointerHandler {
public:
    RectTransform* content = nullptr;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Update() override;

private:
    float LocalY(Vector2 pixel) const;

    bool m_dragging = false;
    int m_pointer = 0;
    float m_startY = 0;
    float m_startOffset = 0;
};

}  // namespace bopli::ui
