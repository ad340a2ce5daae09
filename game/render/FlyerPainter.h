#pragma once

#include "game/render/MonsterPainter.h"

namespace bopli {

enum class FlyerKind {
    Bee,     // ObjectMonsterFly1: a striped bee with a soft, stompable hat
    Bat,     // ObjectMonsterFly2: a bat that cannot be stomped
    Gunner,  // ObjectMonsterFly3: a one-eyed flyer with a cannon underneath
};

// The flying monsters, about one unit across, wings beating with the animation's clock. The
// gunner swells and its cannon glows in "attack"; every flyer roars while attacking.
class FlyerPainter : public MonsterPainter {
public:
    explicit FlyerPainter(FlyerKind kind);

protected:
    void PaintBody(DrawList& list, const Look& look) override;

private:
    FlyerKind m_kind;
};

}  // namespace bopli
