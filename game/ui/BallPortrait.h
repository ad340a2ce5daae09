#pragma once

#include "engine/assets/Image.h"
#include "engine/core/Color.h"

namespace bopli {

enum class BallPattern { Plain, Stripes, Dots, Stars, TwoTone };
enum class BallFace { Smile, Laugh };

// What sets one ball skin apart from the others.
struct BallLook {
    Color body;
    Color accent;
    BallPattern pattern = BallPattern::Plain;
    BallFace face = BallFace::Smile;
};

// Paints the portrait of a ball skin: a shaded ball with an outline, a pattern in the accent
// colour, a gloss and a face, anti-aliased on a transparent square.
class BallPortrait {
public:
    static constexpr int kSize = 128;
    static constexpr int kSkinCount = 110;

    // Every skin 1..kSkinCount looks different; other numbers wrap around.
    static BallLook LookOf(int skin);
    static Image Paint(int skin, int size = kSize);
    static Image Paint(const BallLook& look, int size = kSize);
};

}  // namespace bopli
