/*
 * Draws a spring whose coil height follows the pose and carries the pad with it, while the base
 * stays put.
 */
#include "game/render/SpringPainter.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr Color kBase = Color::Hex(0x7C8AA5);
constexpr Color kPad = Color::Hex(0xFFD23F);
constexpr float kBaseTop = -0.15f;
constexpr float kRestHeight = 0.35f;  // of the coil
constexpr int kTurns = 4;

// The coil's height in its throw: squashed, then stretched past rest, then back.
float CoilHeight(const AnimationPose& pose) {
    if (pose.name != "animation")
        return kRestHeight;
    const float t = pose.progress;
    // The factor 1 - t damps the swing, so that the coil is back at its rest height of 0.35 at t =
    // 1 and does not jump when the animation ends.
    return kRestHeight * (1 + 0.9f * std::sin(t * kPi * 2.5f) * (1 - t));
}
}  // namespace

SpringPainter::SpringPainter() {
    SetSorting(SortingLayers::Objects, 0);
    SetLocalBounds({-0.8f, -0.6f, 1.6f, 1.6f});
}

void SpringPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.shown)
        return;
    const float height = CoilHeight(pose);
    std::vector<Vector2> coil;
    // Nine points alternate between left and right while rising in equal steps, which gives four
    // zigzag turns whatever the height.
    for (int i = 0; i <= kTurns * 2; ++i)
        coil.push_back({i % 2 ? 0.36f : -0.36f, kBaseTop + height * i / (kTurns * 2)});
    art::Tube(list, coil, 0.1f, art::kRed);
    // The base and then the pad are painted over the coil, to hide its two ends.
    art::Shape(list, art::RoundedRectPoints({-0.6f, -0.45f, 1.2f, 0.3f}, 0.08f), kBase);
    const float top = kBaseTop + height;
    art::Shape(list, art::RoundedRectPoints({-0.55f, top, 1.1f, 0.16f}, 0.07f), kPad);
    art::Gloss(list, {-0.3f, top + 0.1f}, {0.14f, 0.03f});
}

}  // namespace bopli
