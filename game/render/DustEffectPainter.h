#pragma once

#include "game/render/EffectPainter.h"

namespace bopli {

// The ball landing (EffectJump): small dust puffs rolling out to both sides of y = 0.
class DustEffectPainter : public EffectPainter {
public:
    DustEffectPainter();

protected:
    void PaintAt(DrawList& list, float progress) override;
};

}  // namespace bopli
