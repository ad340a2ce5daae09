/*
 * Draws the living shooter from its pose and also serves as the picture that the base class
 * squashes on death. The time within "attack" drives swell, recoil and muzzle glow together around
 * kShotAt; otherwise a slow breath of 1.2 s a cycle sets the swell.
 */
#include "game/render/ShooterPainter.h"

#include <cmath>

#include "game/objects/MonsterShooter.h"
#include "game/render/ArtStyle.h"

namespace bopli {

namespace {
constexpr Color kPod = Color::Hex(0xFF6B4A);
constexpr Color kLeaf = Color::Hex(0x4DB05A);
constexpr Color kSnoutGlow = Color::Hex(0xFF6FD8);
constexpr float kShotAt = 0.56f;  // share of "attack" at which the shot leaves
}  // namespace

ShooterPainter::ShooterPainter() : MonsterPainter({-1.2f, -0.8f, 2.3f, 1.8f}) {}

void ShooterPainter::PaintBody(DrawList& list, const Look& look) {
    const bool attacking = look.pose.name == MonsterShooter::kAnimationAttack;
    const float p = look.pose.progress;
    float swell = 1 + 0.03f * std::sin(look.pose.trackTime * 2 * kPi / 1.2f);
    float recoil = 0;
    if (attacking) {
        // Swells from 1 to 1.18 until the shot, then shrinks back to 1, with no jump at kShotAt:
        // both p = 0.28 and p = 0.78 give 1.09.
        swell =
            p < kShotAt ? 1 + 0.18f * p / kShotAt : 1.18f - 0.18f * (p - kShotAt) / (1 - kShotAt);
        // Half a sine wave pushes the pod towards +x, away from the snout, by at most 0.12 at p =
        // 0.78 and back.
        recoil = p >= kShotAt ? 0.12f * std::sin((p - kShotAt) / (1 - kShotAt) * kPi) : 0;
    }
    for (float side : {-1.0f, 1.0f}) {
        const auto leaf =
            art::EllipsePoints({side * 0.3f, -0.42f}, {0.32f, 0.1f}, 16, side * 20.0f);
        art::Shape(list, leaf, kLeaf, false);
    }
    // The leaves are drawn before this transform, so the base keeps still while the pod moves.
    list.PushTransform(Affine2::Translation({recoil, 0.05f}) * Affine2::Scale({swell, swell}));
    const auto snout = art::RoundedRectPoints({-0.68f, 0.0f, 0.4f, 0.3f}, 0.1f, 3);
    art::Shape(list, snout, art::Shade(kPod, 0.12f), false);
    list.FillEllipse({-0.66f, 0.15f}, {0.06f, 0.11f}, art::kInk);
    if (attacking && p >= kShotAt)
        list.FillCircle({-0.7f, 0.15f}, 0.16f * (1 - (p - kShotAt)), kSnoutGlow.WithAlpha(0.8f));
    // Covers the root of the snout, which reaches in to x = -0.28.
    art::Ellipse(list, {0, 0}, {0.42f, 0.4f}, kPod, true);
    for (int i = 0; i < 3; ++i) {  // spikes on the back
        const float a = (50 + 35 * i) * kDegToRad;
        const Vector2 base{0.4f * std::cos(a), 0.38f * std::sin(a)};
        const Vector2 spike[] = {base * 0.92f + Vector2{-0.06f, 0}, base * 1.35f,
                                 base * 0.92f + Vector2{0.06f, -0.04f}};
        art::Shape(list, spike, art::kCream, false);
    }
    art::Gloss(list, {-0.12f, 0.2f}, {0.12f, 0.06f});
    MonsterFace face = look.face;
    face.gaze = {-0.8f, 0};
    // The mood changes just for an attack, so the Dead mood set by the base class survives.
    if (attacking)
        face.mood = MonsterMood::Attack;
    face.Draw(list, {-0.08f, 0.02f}, 0.34f);
    list.PopTransform();
}

}  // namespace bopli
