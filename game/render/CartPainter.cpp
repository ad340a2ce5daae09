/*
 * Draws the pieces of a cart and the track it runs on. CartPainter draws either the bed or a
 * single wheel around its own origin, at fixed sizes, while TrackPainter stretches with the
 * SizedSprite on its object. Both paint from back to front.
 */
#include "game/render/CartPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/objects/SizedSprite.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr Color kTub = Color::Hex(0xE8534A);
constexpr Color kTubBand = Color::Hex(0xFFC530);
constexpr Color kTyre = Color::Hex(0x3B3350);
constexpr Color kCartRail = Color::Hex(0x8D99AE);
constexpr Color kSleeper = Color::Hex(0x9E6136);
constexpr float kCartWheelRadius = 0.28f;
}  // namespace

CartPainter::CartPainter(Part part) : m_part(part) {
    // Wheels sort above the bed, so they show in front of the tub.
    SetSorting(SortingLayers::Objects, part == Part::Wheel ? 30 : 25);
    SetLocalBounds({-1.4f, -0.6f, 2.8f, 1.4f});
}

void CartPainter::Paint(DrawList& list, const RenderContext&) {
    if (m_part == Part::Wheel) {
        art::Circle(list, {}, kCartWheelRadius, kTyre);
        art::Circle(list, {}, kCartWheelRadius * 0.55f, art::kSteel);
        for (int i = 0; i < 3; ++i) {
            // Each line is a full diameter, so three of them at 0, 60 and 120 degrees give six
            // spokes. They reach 0.14 from the centre, within the steel disc of radius 0.154.
            const float a = i * kPi / 3;
            const Vector2 d{std::cos(a) * kCartWheelRadius * 0.5f,
                            std::sin(a) * kCartWheelRadius * 0.5f};
            list.StrokeLine(-d, d, 0.04f, art::kInk);
        }
        return;
    }
    // A tub a little inside the collider's walls, slanting out to its rim.
    const Vector2 tub[] = {{-1.0f, -0.25f}, {1.0f, -0.25f}, {1.15f, 0.6f}, {-1.15f, 0.6f}};
    art::Shape(list, art::RoundCorners(tub, 0.08f, 3), kTub);
    list.StrokeLine({-1.08f, 0.25f}, {1.08f, 0.25f}, 0.1f, kTubBand);
    // The rim bar is drawn after the tub and is slightly wider than its top edge, 2.4 against 2.3,
    // so it caps both upper corners.
    const Vector2 rim[] = {{-1.2f, 0.6f}, {1.2f, 0.6f}};
    art::Tube(list, rim, 0.12f, art::Shade(kTub, 0.25f));
    for (float x : {-0.7f, 0.0f, 0.7f})
        list.FillCircle({x, 0.0f}, 0.04f, art::kInk);
}

TrackPainter::TrackPainter() {
    SetSorting(SortingLayers::Terrain, 10);
}

void TrackPainter::Paint(DrawList& list, const RenderContext&) {
    const auto* sprite = gameObject().GetComponent<SizedSprite>();
    // The length is read on each paint and the bounds are set from it, so the track follows a
    // changed size. Without a SizedSprite it is 1 unit long.
    const float length = sprite ? sprite->size.x : 1;
    SetLocalBounds({-0.2f, -0.4f, length + 0.4f, 0.8f});
    // Sleepers start 0.2 in and repeat every 0.6: a length of 1.5 gets them at 0.2, 0.8 and 1.4.
    // The rail is drawn afterwards and lies over them.
    for (float x = 0.2f; x < length; x += 0.6f)
        art::Shape(list, art::RoundedRectPoints({x - 0.12f, -0.3f, 0.24f, 0.28f}, 0.04f), kSleeper,
                   false);
    const Vector2 rail[] = {{0, -0.05f}, {length, -0.05f}};
    art::Tube(list, rail, 0.12f, kCartRail);
    for (float x : {0.0f, length})
        art::Circle(list, {x, -0.05f}, 0.12f, kCartRail);
}

}  // namespace bopli
