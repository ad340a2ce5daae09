#pragma once

#include "game/render/MonsterPainter.h"

namespace bopli {

// ObjectMonsterStatic: a green spiky urchin half a unit in radius, sitting still and
// breathing, its spikes swelling with each breath.
class SpikyMonsterPainter : public MonsterPainter {
public:
    SpikyMonsterPainter();

protected:
    void PaintBody(DrawList& list, const Look& look) override;
};

}  // namespace bopli
