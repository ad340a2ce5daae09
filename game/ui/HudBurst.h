#pragma once

#include "engine/ui/Graphic.h"

namespace bopli {

class SkeletonAnimation;

// The look of a HUD pickup effect: a ring of sparks that spreads out of the rect's centre and
// fades while the effect's animation (track 0 of `animation`) plays.
class HudBurst : public ui::Graphic {
public:
    SkeletonAnimation* animation = nullptr;
    int sparks = 8;

    void Populate(DrawList& list, const Rect& rect) override;
};

}  // namespace bopli
