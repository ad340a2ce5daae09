#pragma once

#include "game/render/MonsterPainter.h"

namespace bopli {

// ObjectMonsterFollow: a furry orange ball, half a unit in radius, scowling towards where
// it is pushed and bristling more the faster it goes.
class FollowerPainter : public MonsterPainter {
public:
    FollowerPainter();

protected:
    void PaintBody(DrawList& list, const Look& look) override;
};

}  // namespace bopli
