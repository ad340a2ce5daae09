#pragma once

#include "game/render/EffectPainter.h"

namespace bopli {

// A collected item's burst: a flash, a golden ring and twinkles flying out.
class CollectEffectPainter : public EffectPainter {
public:
    CollectEffectPainter();

protected:
    void PaintAt(DrawList& list, float progress) override;
};

}  // namespace bopli
