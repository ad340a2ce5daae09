/*
 * Draws an upright oval from back to front: a faint halo, the ring, a dark inner ellipse, three
 * turning arms, four drifting sparks and a gloss. All motion comes from the pose's track time, so
 * nothing is stored between frames.
 */
#include "game/render/TeleportPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr Color kRing = Color::Hex(0x9B5CFF);
constexpr Color kGlow = Color::Hex(0xC9A6FF);
constexpr Color kDepth = Color::Hex(0x2A1450);
constexpr Vector2 kRadii{0.45f, 0.8f};
}  // namespace

TeleportPainter::TeleportPainter() {
    SetSorting(SortingLayers::Objects, -10);
    // The box reaches further right, to 1.4, because sparks travel to x 1.1.
    SetLocalBounds({-1.2f, -1.2f, 2.6f, 2.4f});
}

void TeleportPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.shown)
        return;
    const float time = pose.trackTime;
    for (int i = 3; i >= 1; --i)
        list.FillEllipse({}, kRadii * (1 + 0.12f * i), kGlow.WithAlpha(0.1f));
    art::Ellipse(list, {}, kRadii, kRing);
    list.FillEllipse({}, kRadii * 0.72f, kDepth);
    // Three swirl arms turning inside the mouth.
    for (int arm = 0; arm < 3; ++arm) {
        std::vector<Vector2> swirl;
        for (int k = 0; k <= 12; ++k) {
            const float u = k / 12.0f;
            // 2.094 radians is a third of a turn between arms; u * 3.2 bends each arm by about
            // half a turn from centre to tip.
            const float a = time * 3 + arm * 2.094f + u * 3.2f;
            swirl.push_back({std::cos(a) * kRadii.x * 0.7f * u, std::sin(a) * kRadii.y * 0.7f * u});
        }
        list.StrokePolyline(swirl, {.width = 0.06f, .color = kGlow.WithAlpha(0.8f)});
    }
    // Sparks drifting out of the mouth, along the exit.
    for (int i = 0; i < 4; ++i) {
        // Quarter offsets spread the sparks: at time 0.5 they stand at 0.4, 0.65, 0.9 and 0.15.
        // Each shrinks to nothing near 1, which hides the jump back to 0.
        const float u = std::fmod(time * 0.8f + i * 0.25f, 1.0f);
        const float y = (art::Hash(i, 11) - 0.5f) * kRadii.y;
        art::Sparkle(list, {0.2f + u * 0.9f, y}, 0.12f * (1 - u), kGlow);
    }
    art::Gloss(list, {-0.15f, 0.45f}, {0.08f, 0.16f}, 0.4f);
}

}  // namespace bopli
