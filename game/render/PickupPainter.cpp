/*
 * Draws a reward pickup as a bubble with one of four pictures inside and an optional badge. On
 * each paint the pose decides whether anything is shown, then kind() picks the picture and, for a
 * token, skin() picks the ball's look. The picture helpers draw around the origin, and Paint moves
 * them together with one bobbing transform.
 */
#include "game/render/PickupPainter.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/BallArt.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

constexpr Color kBubble = Color::Hex(0xE6F7FF, 0.35f);
constexpr Color kBubbleRim = Color::Hex(0xFFFFFF, 0.9f);
constexpr Color kSack = Color::Hex(0xE2A75E);
constexpr Color kRope = Color::Hex(0x8A4F2A);
constexpr Color kBadge = Color::Hex(0xFF4468);

void DrawHeart(DrawList& list) {
    const auto heart = art::HeartPoints({0, -0.03f}, 0.62f);
    art::Shape(list, heart, art::kRed);
    art::Gloss(list, {-0.14f, 0.1f}, {0.07f, 0.045f}, 0.75f);
}

void DrawCoinBag(DrawList& list) {
    for (float x : {-0.09f, 0.1f})  // coins peeking out of the top
        art::Circle(list, {x, 0.27f}, 0.1f, art::kGold);
    // The outline starts at the left of the neck, sweeps from 150 to 390 degrees through the
    // bottom, and returns by the right of the neck to a flared, dipped opening. It comes after the
    // coins so that it hides their lower halves.
    std::vector<Vector2> sack{{-0.12f, 0.14f}};
    for (int i = 0; i <= 16; ++i) {
        const Vector2 round = Polar(150 + 240.0f * i / 16, 1);
        sack.push_back({round.x * 0.3f, -0.1f + round.y * 0.25f});
    }
    sack.push_back({0.12f, 0.14f});
    sack.push_back({0.23f, 0.3f});
    sack.push_back({0, 0.22f});
    sack.push_back({-0.23f, 0.3f});
    art::Shape(list, sack, kSack);
    const Vector2 rope[] = {{-0.14f, 0.14f}, {0.14f, 0.14f}};
    art::Tube(list, rope, 0.07f, kRope);
    art::Circle(list, {0, -0.12f}, 0.12f, art::kGold);
    const auto emblem = art::StarPoints({0, -0.12f}, 0.065f, 0.03f);
    list.FillPolygon(emblem, art::kGoldDark);
}

void DrawMagnet(DrawList& list) {
    std::vector<Vector2> horseshoe{{-0.2f, 0.24f}};
    // Angles 180 to 360 trace the lower half circle, which joins the two upright arms into a U
    // open at the top.
    for (int i = 0; i <= 12; ++i)
        horseshoe.push_back(Vector2{0, -0.02f} + Polar(180 + 180.0f * i / 12, 0.2f));
    horseshoe.push_back({0.2f, 0.24f});
    art::Tube(list, horseshoe, 0.18f, art::kRed);
    for (float x : {-0.2f, 0.2f}) {
        const Vector2 tip[] = {{x, 0.26f}, {x, 0.14f}};
        // Butt caps keep the steel ends flat, and the width of 0.13 leaves red showing beside them
        // on the 0.18 tube.
        list.StrokePolyline(tip, {.width = 0.13f, .color = art::kSteel, .cap = LineCap::Butt});
    }
    for (float side : {-1.0f, 1.0f}) {  // pull lines
        const Vector2 spark[] = {{side * 0.28f, 0.36f}, {side * 0.36f, 0.44f}};
        list.StrokePolyline(spark, {.width = 0.04f, .color = art::kInk});
    }
}

void DrawSkinToken(DrawList& list, int skin) {
    BallExpression face;
    face.eyes = BallEyes::Happy;
    face.mouth = BallMouth::Grin;
    BallArt::Draw(list, BallPortrait::LookOf(skin), 0.3f, 0, face);
}

void DrawBadge(DrawList& list) {
    const Rect badge{0.16f, 0.28f, 0.44f, 0.27f};
    const auto outline = art::RoundedRectPoints(badge, 0.1f, 4);
    art::Shape(list, outline, kBadge, false);
    TextStyle style;
    style.font = kBoldFont;
    style.size = 0.2f;
    style.color = art::kWhite;
    list.DrawText("AD", {badge.x + badge.width / 2, badge.y + badge.height / 2}, style);
}

}  // namespace

PickupPainter::PickupPainter(PickupKind kind, bool advert) : m_kind(kind), m_advert(advert) {
    SetSorting(SortingLayers::Objects, 10);
    // The margin leaves room for the bob of 0.05 and for the badge, which reaches x = 0.6, past
    // the bubble's radius of 0.52.
    const float reach = kRadius + 0.15f;
    SetLocalBounds({-reach, -reach, 2 * reach, 2 * reach + 0.1f});
}

PickupKind PickupPainter::kind() const {
    if (m_kindSource)
        return m_kindSource();
    const std::string_view skin = AnimationPose::Of(gameObject()).skin;
    if (skin == "heart")
        return PickupKind::Heart;
    if (skin == "coin")
        return PickupKind::CoinBag;
    if (skin == "magnet")
        return PickupKind::Magnet;
    // The fallback of 0 means "no number", so such a name falls through to m_kind.
    if (SkinNumber(skin, 0) > 0)
        return PickupKind::SkinToken;
    return m_kind;
}

// The kind source has no say here: when it asks for a token, the number still comes from the
// skeleton, else from m_skin.
int PickupPainter::skin() const {
    return SkinNumber(AnimationPose::Of(gameObject()).skin, m_skin);
}

// The kind source is not among the visited fields; code has to set it.
void PickupPainter::Fields(FieldVisitor& v) {
    ShapeRenderer::Fields(v);
    v.Field("m_kind", m_kind);
    v.Field("m_advert", m_advert);
    v.Field("m_skin", m_skin);
}

void PickupPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    // Leaving before PushTransform keeps the push and pop paired.
    if (!pose.shown)
        return;
    // The x offset puts neighbours out of step: two pickups 5 units apart bob 1.5 seconds apart.
    const float time = pose.trackTime + transform().position().x * 0.3f;
    list.PushTransform(Affine2::Translation({0, 0.05f * std::sin(time * 2.4f)}));
    list.FillCircle({}, kRadius, kBubble);
    switch (kind()) {
        case PickupKind::Heart:
            DrawHeart(list);
            break;
        case PickupKind::CoinBag:
            DrawCoinBag(list);
            break;
        case PickupKind::Magnet:
            DrawMagnet(list);
            break;
        case PickupKind::SkinToken:
            DrawSkinToken(list, skin());
            break;
    }
    // The rim goes over the picture, so that it seems to sit inside the bubble.
    list.StrokeCircle({}, kRadius, 0.05f, kBubbleRim);
    list.StrokeArc({}, kRadius - 0.09f, 105, 55, 0.05f, kBubbleRim, LineCap::Round);
    if (m_advert)
        DrawBadge(list);
    list.PopTransform();
}

}  // namespace bopli
