/*
 * Draws the urchin as a star of spikes under a round body, both swelling with one breath of 1.4 s,
 * and adds the face with the mood it was given.
 */
#include "game/render/SpikyMonsterPainter.h"

#include <cmath>

#include "game/render/ArtStyle.h"

namespace bopli {

namespace {
constexpr Color kSkin = Color::Hex(0x7BD14B);
constexpr Color kSpike = Color::Hex(0xF4F1DE);
}  // namespace

SpikyMonsterPainter::SpikyMonsterPainter() : MonsterPainter({-0.9f, -0.9f, 1.8f, 1.8f}) {}

void SpikyMonsterPainter::PaintBody(DrawList& list, const Look& look) {
    const float breath = 0.5f + 0.5f * std::sin(look.pose.trackTime * 2 * kPi / 1.4f);
    const auto spikes = art::StarPoints({}, 0.62f + 0.06f * breath, 0.38f, 12, 15);
    art::Shape(list, spikes, kSpike, true);
    // At 0.42 or more, the body hides the star's inner corners at 0.38.
    art::Circle(list, {}, 0.42f + 0.02f * breath, kSkin);
    art::Gloss(list, {-0.14f, 0.18f}, {0.1f, 0.05f});
    MonsterFace face = look.face;
    face.gaze = {0, -0.3f};
    face.Draw(list, {0, 0}, 0.36f);
}

}  // namespace bopli
