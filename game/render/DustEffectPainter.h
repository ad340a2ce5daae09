#pragma once

#include "game/render/EffectPainter.h"

namespace bopli {

// The ball landing (EffectJump): small dust puffs rolling out to both sides from under the
// ball, on the ground a third of a unit below the effect's origin.
class DustEffectPainter : public EffectPainter {
public:
    DustEffectPainter();

protected:
    void PaintAt(DrawList& list, float progress) override;
};

}  // namespace bopli
