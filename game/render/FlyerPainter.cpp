/*
 * Draws three kinds of flyer around one round body, with the kind choosing wings, colour and
 * extras. PaintBody turns the look's clock into wing beat and bob, and the attack's progress into
 * swell and recoil. It then draws from back to front inside one pushed transform: wings and
 * cannon, body, stripes, hat or ears, face. The ground shadow comes before that transform, so it
 * stays put while the body bobs.
 */
#include "game/render/FlyerPainter.h"

#include <cmath>

#include "game/objects/MonsterShooter.h"
#include "game/render/ArtStyle.h"

namespace bopli {

namespace {

constexpr float kFlyerRadius = 0.42f;
constexpr float kWingBeat = 9;  // beats a second
constexpr Color kBeeYellow = Color::Hex(0xFFD23F);
constexpr Color kBatPurple = Color::Hex(0x8A5CD6);
constexpr Color kGunnerGreen = Color::Hex(0x5FC46A);
constexpr Color kWingGlass{0.86f, 0.95f, 1.0f, 0.75f};
constexpr Color kMuzzleGlow = Color::Hex(0xFF6FD8);

void DrawInsectWings(DrawList& list, float beat) {
    for (float side : {-1.0f, 1.0f}) {
        // The beat runs from 0 to 1, so a wing tilts between 25 and 55 degrees, mirrored by side.
        const float angle = side * (25 + 30 * beat);
        list.PushTransform(Affine2::TRS({side * 0.18f, 0.28f}, angle, {1, 1}));
        const auto wing = art::EllipsePoints({side * 0.28f, 0.12f}, {0.3f, 0.17f}, 20);
        list.FillPolygon(wing, kWingGlass);
        art::Outline(list, wing, art::kOutline * 0.8f);
        list.PopTransform();
    }
}

void DrawBatWings(DrawList& list, float beat) {
    for (float side : {-1.0f, 1.0f}) {
        // The three outermost points move with the beat while the other three stay put, so the
        // wing bends from its root.
        const float lift = 0.25f * beat;
        const Vector2 wing[] = {{side * 0.3f, 0.1f},          {side * 0.75f, 0.35f + lift},
                                {side * 0.95f, 0.05f + lift}, {side * 0.78f, -0.05f + lift},
                                {side * 0.62f, -0.12f},       {side * 0.45f, -0.05f}};
        art::Shape(list, wing, art::Shade(kBatPurple, 0.25f), false);
    }
}

void DrawStripes(DrawList& list) {
    const auto body = art::EllipsePoints({}, {kFlyerRadius - 0.03f, kFlyerRadius - 0.03f}, 32);
    for (float y : {-0.22f, -0.02f}) {
        // Each band is cut from the body's own ellipse, so its ends follow the round outline. For
        // y -0.22 the two cuts leave -0.26 to -0.15.
        auto band = art::ClipHalfPlane(body, {0, 1}, y + 0.07f);
        band = art::ClipHalfPlane(band, {0, -1}, -(y - 0.04f));
        list.FillPolygon(band, art::kInk);
    }
}

void DrawCannon(DrawList& list, bool attacking, float progress) {
    // The sine is 0 at both ends of the attack and 1 halfway, so the barrel rises by at most 0.08
    // and comes back to rest without a jump.
    const float recoil = attacking ? 0.08f * std::sin(progress * kPi) : 0;
    const auto barrel = art::RoundedRectPoints({-0.14f, -0.62f + recoil, 0.28f, 0.3f}, 0.06f, 3);
    art::Shape(list, barrel, art::kSteel, false);
    if (attacking)
        list.FillCircle({0, -0.6f + recoil}, 0.1f + 0.06f * progress, kMuzzleGlow.WithAlpha(0.8f));
}

}  // namespace

FlyerPainter::FlyerPainter(FlyerKind kind) : MonsterPainter({-1.1f, -1, 2.2f, 2}), m_kind(kind) {}

void FlyerPainter::PaintBody(DrawList& list, const Look& look) {
    // The seed offsets the clock, which lets flyers on the same animation move out of step.
    const float time = look.pose.trackTime + look.seed;
    const float beat = std::sin(time * 2 * kPi * kWingBeat) * 0.5f + 0.5f;
    const bool attacking = look.pose.name == MonsterShooter::kAnimationAttack;
    const float bob = 0.06f * std::sin(time * 3.1f);
    MonsterFace face = look.face;
    // This is a copy, so gaze and mood can change here without touching the caller's look.
    face.gaze = {0, -0.6f};
    if (attacking)
        face.mood = MonsterMood::Attack;
    // Applies to each kind, not just the gunner, and peaks at 1.1 halfway through the attack.
    const float swell = attacking ? 1 + 0.1f * std::sin(look.pose.progress * kPi) : 1;

    art::GroundShadow(list, {0, -0.75f}, {0.35f, 0.06f});
    list.PushTransform(Affine2::Translation({0, bob}) * Affine2::Scale({swell, swell}));
    Color fill = kBeeYellow;
    switch (m_kind) {
        case FlyerKind::Bee:
            DrawInsectWings(list, beat);
            break;
        case FlyerKind::Bat:
            DrawBatWings(list, beat);
            fill = kBatPurple;
            break;
        case FlyerKind::Gunner:
            DrawInsectWings(list, beat);
            DrawCannon(list, attacking, look.pose.progress);
            fill = kGunnerGreen;
            break;
    }
    art::Circle(list, {}, kFlyerRadius, fill, true);
    if (m_kind == FlyerKind::Bee)
        DrawStripes(list);
    if (m_kind != FlyerKind::Bat) {
        // The soft hat on top: the weak spot.
        const auto hat = art::EllipsePoints({0, kFlyerRadius - 0.02f}, {0.3f, 0.12f}, 20);
        art::Shape(list, hat, art::kRed, false);
        art::Gloss(list, {-0.08f, kFlyerRadius + 0.02f}, {0.08f, 0.03f});
    } else {
        for (float side : {-1.0f, 1.0f}) {
            const Vector2 ear[] = {
                {side * 0.12f, 0.36f}, {side * 0.32f, 0.3f}, {side * 0.28f, 0.6f}};
            art::Shape(list, ear, kBatPurple, false);
        }
    }
    art::Gloss(list, {-0.16f, 0.2f}, {0.1f, 0.06f});
    face.Draw(list, {0, 0.02f}, 0.36f);
    list.PopTransform();
}

}  // namespace bopli
