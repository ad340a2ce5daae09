#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace bopli::ui {

// Something a Canvas draws in its object's rect, and a target for the pointer. Populate draws
// in the rect's frame with y down: the origin is the pivot and the rect is given in that frame,
// in canvas units. The colour drawn is color tinted by the selectable that controls it.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;  // whether the pointer stops on it

    RectTransform& rectTransform() { return RectTransform::Of(gameObject()); }

    Color tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    Color drawColor() const { return color * m_tint; }

    virtual void Populate(DrawList& list, const Rect& rect) = 0;
    // Whether the pointer at a point of the drawing frame hits this graphic.
    virtual bool HitTest(Vector2 point, const Rect& rect) const { return Contains(rect, point); }

    void Awake() override { RectTransform::Of(gameObject()); }

private:
    Color m_tint = Color::White();
};

}  // namespace bopli::ui
