#pragma once

#include "game/render/MonsterPainter.h"

namespace bopli {

// ObjectMonsterFire: a red pod with a snout pointing along -x (where its muzzle is), sitting
// on a leafy base. It breathes in "stand"; in "attack" it draws breath, puffs its cheeks and
// recoils as the shot leaves the snout.
class ShooterPainter : public MonsterPainter {
public:
    ShooterPainter();

protected:
    void PaintBody(DrawList& list, const Look& look) override;
};

}  // namespace bopli
