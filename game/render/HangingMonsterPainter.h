#pragma once

#include "game/render/MonsterPainter.h"

namespace bopli {

// ObjectMonsterMoveUpDown, from its anchor: a purple spider on a silk thread as long as the
// monster's m_line, legs wriggling as it goes.
class HangingMonsterPainter : public MonsterPainter {
public:
    HangingMonsterPainter();

    void Start() override;

protected:
    void PaintBody(DrawList& list, const Look& look) override;
};

}  // namespace bopli
