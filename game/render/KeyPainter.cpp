/*
 * Draws a bobbing, swaying key with its shadow, in one of two kinds chosen by m_kind. Both kinds
 * share DrawBlade and then put their own bow over its left end. The key is drawn inside the bob
 * and tilt transform, while the treasure key's sparkles come after the pop and so keep their
 * places.
 */
#include "game/render/KeyPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

constexpr Color kTreasure = Color::Hex(0xA66BFF);
constexpr Color kGem = Color::Hex(0xFF3F7F);
constexpr float kTilt = 35;  // degrees

// The shaft and teeth, along +x from the bow.
void DrawBlade(DrawList& list, Color color) {
    const Vector2 shaft[] = {{-0.08f, 0}, {0.4f, 0}};
    const Vector2 tooth1[] = {{0.26f, 0}, {0.26f, -0.13f}};
    const Vector2 tooth2[] = {{0.37f, 0}, {0.37f, -0.17f}};
    // The teeth go first so that the shaft covers their upper ends.
    for (auto* part : {&tooth1, &tooth2})
        art::Tube(list, *part, 0.09f, color);
    art::Tube(list, shaft, 0.11f, color);
}

void DrawDoorKey(DrawList& list) {
    DrawBlade(list, art::kGold);
    const auto bow = art::EllipsePoints({-0.2f, 0}, {0.15f, 0.15f}, 28);
    art::Tube(list, bow, 0.11f, art::kGold, true);
    art::Gloss(list, {-0.26f, 0.1f}, {0.04f, 0.025f}, 0.8f);
}

void DrawTreasureKey(DrawList& list) {
    DrawBlade(list, kTreasure);
    for (int i = 0; i < 4; ++i) {  // clover bow
        // The leaves sit at 45, 135, 225 and 315 degrees, and the circle after the loop fills the
        // gap between them.
        const float a = (45 + 90 * i) * kDegToRad;
        art::Circle(list, Vector2{-0.24f, 0} + Vector2{std::cos(a), std::sin(a)} * 0.11f, 0.1f,
                    kTreasure);
    }
    art::Circle(list, {-0.24f, 0}, 0.12f, kTreasure);
    const auto gem = art::StarPoints({-0.24f, 0}, 0.09f, 0.06f, 4, 45);
    art::Shape(list, gem, kGem, false);
    art::Gloss(list, {-0.27f, 0.03f}, {0.025f, 0.015f}, 0.9f);
}

}  // namespace

KeyPainter::KeyPainter(KeyKind kind) : m_kind(kind) {
    SetSorting(SortingLayers::Objects, 10);
    SetLocalBounds({-0.65f, -0.65f, 1.3f, 1.3f});
}

void KeyPainter::Fields(FieldVisitor& v) {
    // Without this call the base class's own fields would be left out of the visit.
    ShapeRenderer::Fields(v);
    v.Field("m_kind", m_kind);
}

void KeyPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.shown)
        return;
    // The position shifts the clock, so keys in a row move as a wave: two keys 1 apart differ by
    // 0.3 seconds.
    const float time = pose.trackTime + transform().position().x * 0.3f;
    const float bob = 0.06f * std::sin(time * 2.6f);
    list.PushTransform(Affine2::TRS({0.02f, bob}, kTilt + 6 * std::sin(time * 1.3f), {1, 1}));
    // Nested in the key's transform, so the shadow tilts and bobs with it; the pop below removes
    // just this offset.
    list.PushTransform(Affine2::Translation(art::kShadowOffset));
    const Vector2 shadow[] = {{-0.3f, 0}, {0.4f, 0}};
    list.StrokePolyline(shadow, {.width = 0.16f, .color = art::kShadow});
    list.PopTransform();
    if (m_kind == KeyKind::Treasure)
        DrawTreasureKey(list);
    else
        DrawDoorKey(list);
    list.PopTransform();
    if (m_kind == KeyKind::Treasure) {
        for (int i = 0; i < 2; ++i) {
            // The absolute value keeps the sparkle's size from going negative, and the 1.7 makes
            // the two peak at different moments.
            const float phase = std::fabs(std::sin(time * 2.2f + i * 1.7f));
            art::Sparkle(list, {i ? -0.42f : 0.4f, i ? -0.3f : 0.42f}, 0.11f * phase, art::kWhite);
        }
    }
}

}  // namespace bopli
