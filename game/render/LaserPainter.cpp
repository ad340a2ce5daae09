/*
 * Draws one of two laser parts, chosen by m_part, from the current animation pose of its object.
 * The projector takes its beam colour from ObjectLaserProjecter and pulses with the pose's track
 * time. The receiver turns the pose's name and progress into a glow from 0 to 1, which then sets
 * both the lens colour and the halo.
 */
#include "game/render/LaserPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/objects/ObjectLaserProjecter.h"
#include "game/objects/ObjectLaserReceiver.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/MachineArt.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

constexpr Color kBeamFallback = Color::Hex(0xFF3355);

Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

void DrawProjector(DrawList& list, Color beam, float time) {
    art::Plate(list, {-0.35f, -0.4f, 0.7f, 0.6f}, art::kMetalDark, 0.12f);
    art::Plate(list, {-0.2f, 0.15f, 0.4f, 0.2f}, art::kMetal, 0.05f);
    // Runs from 0.6 to 1, so the halo radius stays between 0.132 and 0.22 and is wider than the
    // 0.1 lens drawn over it.
    const float pulse = 0.8f + 0.2f * std::sin(time * 9);
    list.FillCircle({0, 0.35f}, 0.22f * pulse, WithAlpha(beam, 0.35f));
    art::Circle(list, {0, 0.35f}, 0.1f, beam);
    art::CornerBolts(list, {-0.35f, -0.4f, 0.7f, 0.6f}, 0.1f);
}

void DrawReceiver(DrawList& list, float glow) {
    art::Plate(list, {-0.4f, -0.4f, 0.8f, 0.8f}, art::kMetalDark, 0.12f);
    const Color dark = art::Shade(art::kLampOn, 0.6f);
    // Blends each channel from dark to full by glow: 0 gives the dark shade, 1 gives kLampOn
    // itself.
    const Color lit{dark.r + (art::kLampOn.r - dark.r) * glow,
                    dark.g + (art::kLampOn.g - dark.g) * glow,
                    dark.b + (art::kLampOn.b - dark.b) * glow, 1};
    // Drawn before the lens rings so that they stay crisp on top of it.
    if (glow > 0)
        list.FillCircle({0, 0}, 0.5f, WithAlpha(art::kLampOn, 0.3f * glow));
    art::Circle(list, {0, 0}, 0.28f, art::kCream);
    art::Circle(list, {0, 0}, 0.18f, lit);
    art::Circle(list, {0, 0}, 0.07f, art::kInk);
    art::CornerBolts(list, {-0.4f, -0.4f, 0.8f, 0.8f}, 0.1f);
}

}  // namespace

LaserPainter::LaserPainter(Part part) : m_part(part) {
    SetSorting(SortingLayers::Objects, 8);
    SetLocalBounds({-0.8f, -0.8f, 1.6f, 1.6f});
}

// Opening follows progress and closing runs it backwards: at progress 0.25, "open" gives 0.25 and
// "close" gives 0.75. Under other animation names the receiver is dark.
float LaserPainter::ReceiverGlow(std::string_view animation, float progress) {
    if (animation == ObjectLaserReceiver::kAnimationOpen)
        return progress;
    if (animation == ObjectLaserReceiver::kAnimationClose)
        return 1 - progress;
    return 0;
}

void LaserPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (m_part == Part::Receiver) {
        DrawReceiver(list, ReceiverGlow(pose.name, pose.progress));
        return;
    }
    const auto* laser = gameObject().GetComponent<ObjectLaserProjecter>();
    DrawProjector(list, laser ? laser->m_color : kBeamFallback, pose.trackTime);
}

}  // namespace bopli
