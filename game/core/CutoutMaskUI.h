#pragma once

#include "engine/ui/Graphic.h"

namespace bopli {

namespace ui {
class RectTransform;
}

// The iris of a scene opening: covers its rect in its colour except for the disc inscribed in
// the hole, a child rect of this object (a square, moved and sized by its owner). The pointer
// passes through the hole only. Without a hole everything is covered.
class CutoutMaskUI : public ui::Graphic {
public:
    ui::RectTransform* hole = nullptr;

    CutoutMaskUI() { color = Color::Black(); }

    void Populate(DrawList& list, const Rect& rect) override;
    bool HitTest(Vector2 point, const Rect& rect) const override;

private:
    struct Disc {
        Vector2 center;  // in the drawing frame (y down)
        float radius = 0;
    };

    // The hole's disc, for this object's rect in the drawing frame.
    Disc HoleIn(const Rect& drawRect) const;
};

}  // namespace bopli
