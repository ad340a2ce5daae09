/*
 * Draws a ball behind bars and, once the pose is named kHit, the same cage flying apart around a
 * laughing ball. Paint turns the pose into a face and a burst time, draws the ball first, then
 * lays the floor, the bars, the roof and the lock over it. DrawCage serves both states: a burst
 * time of 0 leaves every piece in place. The speech bubble appears only while the ball is caged.
 */
#include "game/render/TrappedBallPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/core/GameConstant.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/BallArt.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

constexpr Color kTrappedBallWood = Color::Hex(0xC57A43);
constexpr Color kBars = Color::Hex(0xB9C4D6);
constexpr Color kLock = Color::Hex(0xFFC530);
constexpr int kDefaultSkin = 3;

constexpr float kFloor = -0.6f;
constexpr float kTrappedBallRoof = 0.5f;
constexpr float kBreakSeconds = 0.7f;  // the cage flies apart in this time after a hit

// Where a piece of the cage is `t` seconds after it burst: thrown sideways and up, falling.
Affine2 Thrown(float t, Vector2 anchor, float direction) {
    // The identity transform keeps the unburst cage exactly where it was laid out.
    if (t <= 0)
        return {};
    // A throw with gravity: the height peaks at 0.18 seconds, 0.16 up, and at 0.5 seconds the
    // piece is 0.35 below its start.
    const Vector2 offset{direction * 1.1f * t, 1.8f * t - 5 * t * t};
    // The anchor is brought to the origin, turned there and put back with the offset, so each
    // piece spins about itself and not about the object's centre.
    return Affine2::Translation(anchor + offset) * Affine2::TRS({}, -direction * 220 * t, {1, 1}) *
           Affine2::Translation(-anchor);
}

void DrawCage(DrawList& list, float burst) {
    // Fades in step with the flight: 0.35 seconds gives half alpha, and at 0.7 there is nothing
    // left to draw.
    const float fade = Clamp01(1 - burst / kBreakSeconds);
    if (fade <= 0)
        return;
    const Color wood = kTrappedBallWood.WithAlpha(fade), bars = kBars.WithAlpha(fade);
    for (float x : {-0.58f, -0.22f, 0.22f, 0.58f}) {  // apart in the middle for the face
        list.PushTransform(Thrown(burst, {x, 0}, x < 0 ? -1.0f : 1.0f));
        const Vector2 bar[] = {{x, kFloor + 0.1f}, {x, kTrappedBallRoof - 0.05f}};
        art::Tube(list, bar, 0.09f, bars);
        list.PopTransform();
    }
    // Less time and a smaller direction make the roof lag behind the bars and drift less sideways.
    list.PushTransform(Thrown(burst * 0.8f, {0, kTrappedBallRoof}, 0.4f));
    const auto roof =
        art::RoundedRectPoints({-0.7f, kTrappedBallRoof - 0.12f, 1.4f, 0.24f}, 0.1f, 4);
    art::Shape(list, roof, wood, false);
    const auto handle = art::EllipsePoints({0, kTrappedBallRoof + 0.12f}, {0.14f, 0.12f}, 20);
    // Taking 11 of the 20 points gives an open arch instead of a closed ring; the shackle does the
    // same with 9 of 16.
    art::Tube(list, {handle.data(), 11}, 0.06f, bars);
    list.PopTransform();
    list.PushTransform(Thrown(burst, {0.58f, -0.1f}, 1.2f));
    const auto shackle = art::EllipsePoints({0.58f, -0.06f}, {0.08f, 0.09f}, 16);
    art::Tube(list, {shackle.data(), 9}, 0.045f, bars);
    const auto lock = art::RoundedRectPoints({0.47f, -0.26f, 0.22f, 0.2f}, 0.05f, 3);
    art::Shape(list, lock, kLock.WithAlpha(fade), false);
    list.PopTransform();
}

void DrawCallForHelp(DrawList& list, float time) {
    // The bubble repeats every 1.5 seconds, shows for 1.1 and grows during the first 0.15: at time
    // 1.575, t is 0.075 and the scale is one half.
    const float t = std::fmod(time, 1.5f);
    if (t > 1.1f)
        return;
    const float pop = std::min(1.0f, t / 0.15f);
    list.PushTransform(Affine2::Translation({0.62f, 0.98f}) * Affine2::Scale({pop, pop}));
    const auto bubble = art::RoundedRectPoints({-0.42f, -0.17f, 0.84f, 0.34f}, 0.16f, 5);
    // The tail goes first, so the bubble covers its wide end.
    const Vector2 tail[] = {{-0.22f, -0.12f}, {-0.05f, -0.12f}, {-0.34f, -0.34f}};
    list.FillPolygon(tail, art::kInk);
    art::Shape(list, bubble, art::kWhite, false);
    TextStyle style;
    style.font = kBoldFont;
    style.size = 0.24f;
    style.color = art::kRed;
    style.outlineWidth = 0.015f;
    style.outlineColor = art::kRed;
    list.DrawText("HELP!", {0, 0}, style);
    list.PopTransform();
}

}  // namespace

TrappedBallPainter::TrappedBallPainter() {
    SetSorting(SortingLayers::Objects, 20);
    // Wide enough for the burst: the lock's anchor gets to about x 1.5 and y -1.3 before it has
    // faded.
    SetLocalBounds({-1.8f, -1.6f, 3.6f, 3.1f});
}

void TrappedBallPainter::Fields(FieldVisitor& v) {
    ShapeRenderer::Fields(v);
    v.Field("m_skin", m_skin);
}

void TrappedBallPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.shown)
        return;
    // A positive m_skin overrides the skeleton's skin.
    const int skin = m_skin > 0 ? m_skin : SkinNumber(pose.skin, kDefaultSkin);
    const BallLook look = BallPortrait::LookOf(skin);
    const bool freed = pose.name == kHit;
    const float time = pose.trackTime;

    art::GroundShadow(list, {0, kFloor}, {0.75f, 0.1f});
    BallExpression face;
    if (freed) {
        face = BallExpression::For(GameConstant::PLAYER_ANIMATION_LAUGH, time, look.face);
        // The jumping waits 0.35 seconds, until the pieces are half faded.
        face.bounce = time > kBreakSeconds * 0.5f ? 0.5f * std::fabs(std::sin(time * 5)) : 0;
        face.heart = std::fmod(time, 1.0f);
    } else {
        face.eyes = BallEyes::Sad;
        face.mouth = BallMouth::Ooh;
        face.gaze = {0.5f, 0.6f};
        face.gesture = BallGesture::WaveRight;
        face.gestureSwing = std::sin(time * 12);
        face.bounce = 0.12f * std::fabs(std::sin(time * 4));
    }
    // Comes to -0.14, which puts the ball's underside at -0.5, behind the floor board's top edge
    // at -0.46.
    const float ballY = kFloor + 0.1f + kBallRadius;
    list.PushTransform(Affine2::Translation({0, ballY}));
    BallArt::Draw(list, look, kBallRadius, 0, face);
    list.PopTransform();

    const auto floor = art::RoundedRectPoints({-0.68f, kFloor - 0.02f, 1.36f, 0.16f}, 0.07f, 3);
    // The board isn't thrown or faded; it disappears when the break time is over.
    if (!freed || time < kBreakSeconds)
        art::Shape(list, floor, kTrappedBallWood, false);
    DrawCage(list, freed ? time : 0);
    if (!freed)
        DrawCallForHelp(list, time);
}

}  // namespace bopli
