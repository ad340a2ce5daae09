#pragma once

#include "game/render/MonsterPainter.h"

namespace bopli {

// ObjectMonsterMoveFlat: a blue beetle, one unit wide, its shell the flat top the ball can
// land on, stepping on little feet in "walk" and facing the way it walks; "dead" flattens it.
class WalkerPainter : public MonsterPainter {
public:
    WalkerPainter();

protected:
    void PaintBody(DrawList& list, const Look& look) override;
};

}  // namespace bopli
