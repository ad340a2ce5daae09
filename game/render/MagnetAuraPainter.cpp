/*
 * Draws a breathing disc with two arcs circling it, driven by Time::time() alone, so it keeps no
 * animation state of its own.
 */
#include "game/render/MagnetAuraPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr Color kAura = Color::Hex(0xFF6FA0);
constexpr float kTurnSpeed = 140;  // degrees per second
}  // namespace

MagnetAuraPainter::MagnetAuraPainter() {
    SetSorting(SortingLayers::Player, -1);
    // With the default radius this gives 0.85 + 0.15 = 1. The bounds are set once here and do not
    // follow a later change of m_radius.
    const float reach = m_radius + 0.15f;
    SetLocalBounds({-reach, -reach, 2 * reach, 2 * reach});
}

void MagnetAuraPainter::Paint(DrawList& list, const RenderContext&) {
    const float time = Time::time();
    const float breath = 1 + 0.05f * std::sin(time * 5);
    // The ball rolls; the aura keeps turning its own way.
    list.PushTransform(Affine2::TRS({}, -transform().rotation(), {breath, breath}));
    list.FillCircle({}, m_radius, kAura.WithAlpha(0.14f));
    for (int i = 0; i < 2; ++i) {
        // The arcs start 180 degrees apart and span 100, which leaves gaps of 80.
        const float start = time * kTurnSpeed + 180.0f * i;
        list.StrokeArc({}, m_radius, start, 100, 0.07f, kAura.WithAlpha(0.8f), LineCap::Round);
        // The leading end of the arc, in radians for cos and sin, where the sparkle rides.
        const float a = (start + 100) * kDegToRad;
        art::Sparkle(list, Vector2{std::cos(a), std::sin(a)} * m_radius, 0.12f, art::kWhite);
    }
    list.PopTransform();
}

}  // namespace bopli
