#pragma once

#include "engine/ui/Graphic.h"

namespace bopli {

// A ball on the user interface: the look of the skin that the SkeletonAnimation of its object
// (or nearest ancestor) wears, posed by that animation, as large as fits the rect.
class BallGraphic : public ui::Graphic {
public:
    BallGraphic() { raycastTarget = false; }

    void Populate(DrawList& list, const Rect& rect) override;
};

}  // namespace bopli
