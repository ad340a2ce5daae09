/*
 * Draws the cottage at the end of a level from simple shapes placed by the constants below. Paint
 * reads the object's animation pose, turns its name and progress into a door opening and a wheel
 * angle, and hands these to the helpers, which paint from back to front. The helpers keep no state
 * between frames. Besides the pose, the shut source is the one outside input, and it decides on
 * the padlock.
 */
#include "game/render/HomePainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

constexpr Color kWall = Color::Hex(0xFFE6B0);
constexpr Color kRoof = Color::Hex(0xFF5B62);
constexpr Color kWood = Color::Hex(0xB7693A);
constexpr Color kWoodLight = Color::Hex(0xD98C52);
constexpr Color kHomeGlass = Color::Hex(0x9FE0FF);
constexpr Color kHomeGlow = Color::Hex(0xFFD36B);
constexpr Color kInside = Color::Hex(0x5B2F22);
constexpr Color kBush = Color::Hex(0x63C94E);
constexpr Color kStone = Color::Hex(0xB9B4C8);
constexpr Color kSmoke = Color::Hex(0xF4F1FA);

constexpr float kGround = -1;
constexpr Vector2 kWheelCentre{1.02f, -0.28f};
constexpr float kWheelRadius = 0.62f;
constexpr float kDoorLeft = -0.36f, kDoorRight = 0.36f, kDoorTop = 0.22f;
constexpr float kWheelSpeed = 90;  // degrees per second, clockwise

// A paddle wheel: boards around a rim, spokes and a hub.
void DrawWheel(DrawList& list, float turn) {
    const Vector2 c = kWheelCentre;
    // Each board is laid out along the x axis in a frame turned about the hub, so every push needs
    // its pop or later shapes would turn with the wheel.
    for (int i = 0; i < 8; ++i) {
        const float a = turn + i * 45.0f;
        list.PushTransform(Affine2::TRS(c, a, {1, 1}));
        const Vector2 board[] = {{kWheelRadius * 0.72f, -0.09f},
                                 {kWheelRadius * 1.12f, -0.09f},
                                 {kWheelRadius * 1.12f, 0.09f},
                                 {kWheelRadius * 0.72f, 0.09f}};
        art::Shape(list, art::RoundCorners(board, 0.04f, 3), kWoodLight, false);
        list.PopTransform();
    }
    const auto rim = art::EllipsePoints(c, {kWheelRadius * 0.8f, kWheelRadius * 0.8f}, 40);
    art::Tube(list, rim, 0.1f, kWood, true);
    for (int i = 0; i < 4; ++i) {
        // Each line runs right across the hub, so four lines make eight spokes, and the 22.5
        // degrees put them midway between the boards.
        const float a = turn + 22.5f + i * 45.0f;
        list.StrokeLine(c + Polar(a, kWheelRadius * 0.78f), c - Polar(a, kWheelRadius * 0.78f),
                        0.06f, art::Shade(kWood, 0.2f));
    }
    art::Circle(list, c, 0.11f, kStone);
}

void DrawHouse(DrawList& list, float open) {
    // Chimney behind the roof, then the walls and the roof.
    const auto chimney = art::RoundedRectPoints({0.42f, 0.75f, 0.3f, 0.72f}, 0.06f, 3);
    art::Shape(list, chimney, kStone, false);
    const auto walls = art::RoundedRectPoints({-0.95f, kGround, 1.9f, 1.55f}, 0.16f);
    art::Shape(list, walls, kWall);
    const Vector2 roof[] = {{-1.22f, 0.42f}, {1.22f, 0.42f}, {0.16f, 1.5f}, {-0.16f, 1.5f}};
    art::Shape(list, roof, kRoof);
    for (int row = 0; row < 2; ++row) {  // scalloped tiles
        const float y = 0.72f + row * 0.32f;
        const float half = 0.85f - row * 0.32f;
        // The step is twice the arc's radius, so the tiles sit side by side: the lower row has
        // six, from x -0.71 to 0.69, and the upper row four.
        for (float x = -half + 0.14f; x < half; x += 0.28f)
            list.StrokeArc({x, y + 0.1f}, 0.14f, 200, 140, 0.04f, art::Shade(kRoof, 0.25f),
                           LineCap::Round);
    }
    const Vector2 eave[] = {{-1.18f, 0.44f}, {1.18f, 0.44f}};
    art::Tube(list, eave, 0.14f, art::Shade(kRoof, 0.15f));

    // Round window: blue glass, glowing once the home is open.
    const Vector2 window{-0.62f, -0.02f};
    art::Circle(list, window, 0.2f, Color::Mix(kHomeGlass, kHomeGlow, open));
    list.StrokeLine(window - Vector2{0.18f, 0}, window + Vector2{0.18f, 0}, 0.05f, art::kInk);
    list.StrokeLine(window - Vector2{0, 0.18f}, window + Vector2{0, 0.18f}, 0.05f, art::kInk);
    art::Gloss(list, window + Vector2{-0.06f, 0.07f}, {0.05f, 0.03f}, 0.6f);
}

std::vector<Vector2> ArchPoints(float left, float right, float bottom, float top) {
    // Half the width is the arch's radius, so the curve meets the straight sides: the door gives
    // 0.36, with the arc's centre at y -0.14. The points run counter-clockwise from the bottom
    // left. The top must be at least a radius above the bottom, or the outline would fold over
    // itself.
    const float r = (right - left) / 2;
    std::vector<Vector2> points{{left, bottom}, {right, bottom}};
    for (int i = 0; i <= 12; ++i)
        points.push_back(Vector2{(left + right) / 2, top - r} + Polar(180.0f * i / 12, r));
    return points;
}

void DrawDoor(DrawList& list, float open) {
    const auto doorway = ArchPoints(kDoorLeft, kDoorRight, kGround, kDoorTop);
    art::FillGradient(list, doorway, {0, kDoorTop}, kInside, {0, kGround},
                      Color::Mix(kInside, kHomeGlow, open * 0.8f));
    art::Outline(list, doorway);
    if (open > 0)
        list.FillEllipse({0, kGround + 0.35f}, {0.25f * open, 0.3f * open},
                         kHomeGlow.WithAlpha(0.35f));
    // The door swings on its left hinge: it narrows as it turns towards the viewer.
    const float squeeze = 1 - 0.82f * open;
    // Fully open leaves 0.18 of the doorway, about 0.13 units. An opening of 1.1 still leaves
    // 0.098 of it, but past about 1.22 the width would turn negative and flip the door over its
    // hinge. The planks and the knob are placed by this width, so they move with the door.
    const float width = (kDoorRight - kDoorLeft) * squeeze;
    auto door = doorway;
    for (Vector2& p : door)
        p.x = kDoorLeft + (p.x - kDoorLeft) * squeeze;
    art::Shape(list, door, art::Shade(kWood, 0.3f * open), false);
    for (float k : {0.33f, 0.66f}) {  // planks
        const float x = kDoorLeft + width * k;
        list.StrokeLine({x, kGround + 0.06f}, {x, kDoorTop - 0.12f}, 0.035f,
                        art::Shade(kWood, 0.3f));
    }
    list.FillCircle({kDoorLeft + width * 0.82f, kGround + 0.55f}, 0.05f, art::kGold);
}

// A padlock hanging on the closed door.
void DrawPadlock(DrawList& list) {
    const Vector2 body{0, kGround + 0.62f};
    // The wide ink arc under the narrower stone one leaves a rim of 0.025 on each side. The body
    // is drawn after both and hides the shackle's ends.
    list.StrokeArc(body + Vector2{0, 0.1f}, 0.12f, 0, 180, 0.1f, art::kInk, LineCap::Round);
    list.StrokeArc(body + Vector2{0, 0.1f}, 0.12f, 0, 180, 0.05f, kStone, LineCap::Round);
    const auto lock = art::RoundedRectPoints({body.x - 0.2f, body.y - 0.18f, 0.4f, 0.3f}, 0.07f, 3);
    art::Shape(list, lock, art::kGold, false);
    list.FillCircle(body + Vector2{0, -0.01f}, 0.05f, art::kInk);
    list.StrokeLine(body + Vector2{0, -0.03f}, body + Vector2{0, -0.12f}, 0.04f, art::kInk);
}

void DrawGarden(DrawList& list) {
    for (const Vector2 at : {Vector2{-1.08f, kGround + 0.14f}, Vector2{-0.82f, kGround + 0.1f}})
        art::Circle(list, at, 0.2f, kBush);
    const Vector2 step[] = {{-0.42f, kGround + 0.02f}, {0.42f, kGround + 0.02f}};
    art::Tube(list, step, 0.1f, kStone);
}

void DrawSmoke(DrawList& list, float time) {
    for (int i = 0; i < 3; ++i) {
        // Three puffs share one cycle of about 1.67 seconds, a third apart: at time 1 they are at
        // 0.6, 0.93 and 0.27. Each has faded to nothing by the end, so its jump back to the
        // chimney does not show.
        const float t = std::fmod(time * 0.6f + i / 3.0f, 1.0f);
        const Vector2 at{0.57f + 0.25f * t + 0.05f * std::sin(t * 9), 1.55f + 0.8f * t};
        list.FillCircle(at, 0.09f + 0.12f * t, kSmoke.WithAlpha(0.85f * (1 - t)));
    }
}

}  // namespace

HomePainter::HomePainter() {
    SetSorting(SortingLayers::Objects, 0);
    // Reaches to x 1.9 and y 2.65, which takes in the wheel's boards at about 1.72 and the highest
    // smoke at about 2.56. Widen it when a shape grows past these.
    SetLocalBounds({-1.5f, -1.25f, 3.4f, 3.9f});
}

float HomePainter::DoorOpening(std::string_view animation, float progress) {
    if (animation == kOpened)
        return 1;
    // This ease runs past 1 before it settles, so callers must cope with an opening slightly above
    // 1.
    if (animation == kOpen)
        return Evaluate(Ease::OutBack, progress);
    return 0;
}

float HomePainter::WheelTurn(std::string_view animation, float time) {
    // A full turn takes 4 seconds.
    return animation == kOpened ? -time * kWheelSpeed : 0;
}

void HomePainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.shown)
        return;
    const float open = DoorOpening(pose.name, pose.progress);
    art::GroundShadow(list, {0.2f, kGround}, {1.6f, 0.16f});
    DrawWheel(list, WheelTurn(pose.name, pose.trackTime));
    // The house uses the opening as a colour mix, so it is clamped; the door takes the raw value
    // and swings a little too far before settling.
    DrawHouse(list, Clamp01(open));
    DrawDoor(list, open);
    // The source is asked only while the door is closed, and a home without a source counts as not
    // shut.
    if (open <= 0 && shut())
        DrawPadlock(list);
    DrawGarden(list);
    if (pose.name == kOpened)
        DrawSmoke(list, pose.trackTime);
}

}  // namespace bopli
