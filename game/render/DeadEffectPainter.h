#pragma once

#include "game/render/EffectPainter.h"

namespace bopli {

// The ball's death (EffectDead): a puff of soft smoke bursting out, with little stars.
class DeadEffectPainter : public EffectPainter {
public:
    DeadEffectPainter();

protected:
    void PaintAt(DrawList& list, float progress) override;
};

}  // namespace bopli
