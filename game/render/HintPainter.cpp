/*
 * Draws the bulb in a bubble around kCentre, with all its parts sharing one bobbing transform. The
 * animation pose decides whether it shows and supplies the clock, so bob and glow stand still when
 * that clock does.
 */
#include "game/render/HintPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr Color kHintBubble = Color::Hex(0xFFFFFF, 0.92f);
constexpr Color kBulb = Color::Hex(0xFFE15C);
constexpr Vector2 kCentre{0, 0.9f};
}  // namespace

HintPainter::HintPainter() {
    SetSorting(SortingLayers::Objects, 40);
    SetLocalBounds({-0.8f, -0.1f, 1.6f, 1.9f});
}

void HintPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.shown)
        return;
    const float time = pose.trackTime;
    list.PushTransform(Affine2::Translation(kCentre + Vector2{0, 0.08f * std::sin(time * 4)}));
    // The tail starts inside the bubble, whose radius is 0.5, and is drawn first so that the
    // bubble goes over its top edge.
    const Vector2 tail[] = {{-0.12f, -0.4f}, {0.12f, -0.4f}, {0, -0.72f}};
    list.FillPolygon(tail, art::kInk);
    art::Circle(list, {}, 0.5f, kHintBubble);
    // Runs from 0 to 1, which moves the outer end of the rays from 0.37 to 0.42.
    const float glow = 0.5f + 0.5f * std::sin(time * 6);
    for (int i = 0; i < 5; ++i) {  // rays
        // The rays stand at 30, 60, 90, 120 and 150 degrees, leaving the underside free for the
        // base.
        const float a = (30 + 30 * i) * kDegToRad;
        const Vector2 d{std::cos(a), std::sin(a)};
        list.StrokeLine(d * 0.3f + Vector2{0, 0.05f},
                        d * (0.37f + 0.05f * glow) + Vector2{0, 0.05f}, 0.045f, art::kGold);
    }
    const Vector2 base[] = {{-0.07f, -0.2f}, {0.07f, -0.2f}};
    art::Tube(list, base, 0.1f, art::kSteel);
    art::Circle(list, {0, 0.02f}, 0.17f, art::Shade(kBulb, -0.3f * glow));
    art::Gloss(list, {-0.06f, 0.08f}, {0.04f, 0.025f}, 0.8f);
    list.PopTransform();
}

}  // namespace bopli
