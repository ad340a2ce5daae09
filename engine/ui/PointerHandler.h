#pragma once

#include "engine/core/Math.h"

namespace bopli::ui {

// A pointer is a touch, or the mouse while its button is held (kMouseTouchId).
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;  // output pixels
};

// A component that takes pointer events. The UI system sends them to the enabled handlers of
// the nearest object, from the top-most raycast target up, that has any. A pointer is over an
// object from entering it until it leaves it or lifts; down and up pair up on the object the
// pointer went down on, and a click follows an up over that same object.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

}  // namespace bopli::ui
