#pragma once

#include "engine/render/DrawList.h"
#include "game/render/BallExpression.h"
#include "game/ui/BallPortrait.h"

namespace bopli {

// Draws a ball of a skin's look (the same palette, pattern and face as its portrait) centred
// on the origin of the list's current frame. The body and its pattern turn by `rollDegrees`;
// light, shading and the face stay upright. Hands, hearts and twinkles reach out to about
// 1.8 radii from the centre.
struct BallArt {
    static void Draw(DrawList& list, const BallLook& look, float radius, float rollDegrees,
                     const BallExpression& expression);
    // How far from the centre the drawing may reach, in radii.
    static constexpr float kReach = 1.8f;
};

}  // namespace bopli
