/*
 * Draws an animated mark in one of two forms, recomputed from the global clock on each paint. No
 * animation state is stored, so marks painted in the same frame pulse together. Sizes are in the
 * object's own units, and the bounds set at construction must enclose the widest phase of both
 * forms.
 */
#include "game/render/BossMarkPainter.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

constexpr Color kTarget = Color::Hex(0xFF5FB4);
constexpr Color kStar = Color::Hex(0xFFE45C);
constexpr int kDizzyStars = 3;

void PaintWeakSpot(DrawList& list, float time) {
    const float pulse = 0.5f + 0.5f * std::sin(time * 2 * kPi * 1.5f);
    list.FillEllipse({0, 0.05f}, {0.95f + 0.1f * pulse, 0.32f}, kTarget.WithAlpha(0.35f));
    list.FillEllipse({0, 0.05f}, {0.7f, 0.2f}, kTarget);
    list.FillEllipse({0, 0.05f}, {0.38f, 0.11f}, art::kWhite);
    list.FillEllipse({0, 0.05f}, {0.16f, 0.05f}, kTarget);
    for (int i = 0; i < kDizzyStars; ++i) {
        // Spaces the stars 120 degrees apart and turns them by 3 radians per second, a lap in
        // about 2.1 s, on a flattened orbit.
        const float a = time * 3 + 2 * kPi * static_cast<float>(i) / kDizzyStars;
        const Vector2 at{0.85f * std::cos(a), 0.55f + 0.2f * std::sin(a)};
        art::Shape(list, art::StarPoints(at, 0.2f, 0.09f), kStar, false);
    }
}

void PaintAlert(DrawList& list, float time) {
    // Swings between 0.7 and 1 three times a second, so the sign never grows past its drawn size.
    const float pulse = 0.85f + 0.15f * std::sin(time * 2 * kPi * 3);
    list.PushTransform(Affine2::Scale({pulse, pulse}));
    const Vector2 sign[] = {{0, 0.75f}, {0.7f, -0.45f}, {-0.7f, -0.45f}};
    art::Shape(list, art::RoundCorners(sign, 0.12f), art::kRed);
    list.FillRoundedRect({-0.08f, -0.1f, 0.16f, 0.55f}, 0.07f, art::kWhite);
    list.FillCircle({0, -0.27f}, 0.09f, art::kWhite);
    list.PopTransform();
    // Drawn after the pop so that the arrow keeps its size and its tip stays at -1.15 while the
    // sign pulses.
    const Vector2 arrow[] = {{-0.3f, -0.75f}, {0.3f, -0.75f}, {0, -1.15f}};
    art::Shape(list, arrow, art::kRed, false);
}

}  // namespace

BossMarkPainter::BossMarkPainter(BossMark mark) : m_mark(mark) {
    SetSorting(SortingLayers::Objects, 40);
    SetLocalBounds({-1.2f, -1.3f, 2.4f, 2.4f});
}

void BossMarkPainter::Paint(DrawList& list, const RenderContext&) {
    const float time = Time::time();
    if (m_mark == BossMark::WeakSpot)
        PaintWeakSpot(list, time);
    else
        PaintAlert(list, time);
}

}  // namespace bopli
