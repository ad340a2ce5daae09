/*
 * Draws a bullet in one of two states chosen by its animation pose: the flying orb, or the burst
 * that replaces it. Everything is computed from the pose's time and progress, so the painter keeps
 * no state between frames.
 */
#include "game/render/BulletPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "game/objects/ObjectMonsterFireBullet.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr Color kCore = Color::Hex(0xFF6FD8);
constexpr Color kHot = Color::Hex(0xFFE3F7);
constexpr float kRadius = 0.2f;

void DrawBurst(DrawList& list, float t) {
    // The ring and sparks move on the eased value, fast at first, while size and opacity fall
    // linearly. The ring grows from radius 0.2 to 0.7 as its stroke thins to nothing, so the burst
    // has vanished by t = 1.
    const float out = Evaluate(Ease::OutCubic, t);
    const float fade = 1 - t;
    list.StrokeCircle({}, kRadius + 0.5f * out, 0.08f * fade, kCore.WithAlpha(fade));
    list.FillCircle({}, kRadius * (1 - t), kHot.WithAlpha(fade));
    for (int i = 0; i < 6; ++i) {
        // Six sparks 60 degrees apart, starting at 15.
        const float a = (60.0f * i + 15) * kDegToRad;
        const Vector2 at = Vector2{std::cos(a), std::sin(a)} * (0.15f + 0.55f * out);
        art::Sparkle(list, at, 0.14f * fade, kCore.WithAlpha(fade));
    }
}
}  // namespace

BulletPainter::BulletPainter() {
    SetSorting(SortingLayers::Effects, 10);
    SetLocalBounds({-0.8f, -0.8f, 1.6f, 1.6f});
}

void BulletPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.shown)
        return;
    if (pose.name == ObjectMonsterFireBullet::kAnimationBurst) {
        DrawBurst(list, pose.progress);
        return;
    }
    const float pulse = 1 + 0.12f * std::sin(pose.trackTime * 18);
    // Three translucent discs, largest first, make the glow: their radii are 0.37, 0.3 and 0.23
    // before the pulse. The overlap makes it denser towards the middle.
    for (int i = 3; i >= 1; --i)
        list.FillCircle({}, kRadius * (0.8f + 0.35f * i) * pulse, kCore.WithAlpha(0.14f));
    art::Circle(list, {}, kRadius * pulse, kCore);
    const float spin = pose.trackTime * 540;
    list.StrokeArc({}, kRadius * 0.55f, spin, 200, 0.05f, kHot, LineCap::Round);
    art::Gloss(list, {-0.06f, 0.07f}, {0.06f, 0.035f}, 0.8f);
}

}  // namespace bopli
