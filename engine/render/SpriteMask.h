#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace bopli {

// A window in world space that renderers below it in the hierarchy can be clipped to: those
// whose mask interaction is VisibleInsideMask draw only inside the nearest mask above them
// (on their own object or a parent). The area is a rect of the object's local space, taken
// as the bounds of its corners in the world.
class SpriteMask : public Component {
public:
    const Rect& rect() const { return m_rect; }
    void SetRect(Rect rect) { m_rect = rect; }
    Rect WorldRect() const;

private:
    Rect m_rect{-0.5f, -0.5f, 1, 1};
};

}  // namespace bopli
