#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

// The look shared by every painter of the game: thick dark outlines, soft gradients, a bright
// palette and light from the top left. Sizes are world units.
namespace bopli::art {

inline constexpr float kOutline = 0.05f;
inline constexpr Color kInk = Color::Hex(0x2E1F33);
inline constexpr Color kShadow{0.05f, 0.02f, 0.12f, 0.2f};
inline constexpr Vector2 kShadowOffset{0.04f, -0.06f};
inline constexpr Vector2 kLight{-0.6f, 0.8f};  // towards the light, unit length

inline constexpr Color kGold = Color::Hex(0xFFC530);
inline constexpr Color kGoldLight = Color::Hex(0xFFEB7A);
inline constexpr Color kGoldDark = Color::Hex(0xE08A12);
inline constexpr Color kRed = Color::Hex(0xFF4F5E);
inline constexpr Color kRedDark = Color::Hex(0xC4283D);
inline constexpr Color kCream = Color::Hex(0xFFF1CF);
inline constexpr Color kWhite = Color::White();
inline constexpr Color kSteel = Color::Hex(0xC9D6E3);
inline constexpr Color kMouth = Color::Hex(0x7A1E2C);
inline constexpr Color kTongue = Color::Hex(0xFF7A8A);
inline constexpr Color kCheek{1.0f, 0.42f, 0.55f, 0.45f};

// A repeatable pseudo-random number in [0, 1) for a site and a purpose (salt): placing
// pebbles, tufts and clouds the same way every frame and every run.
inline float Hash(int site, int salt) {
    uint32_t h =
        static_cast<uint32_t>(site) * 0x9E3779B1u ^ static_cast<uint32_t>(salt) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h >> 8) * (1.0f / 16777216.0f);
}

// Toward black (amount > 0) or white (amount < 0), keeping alpha.
Color Shade(Color color, float amount);

// Points around an ellipse, counter-clockwise from `startDegrees`.
std::vector<Vector2> EllipsePoints(Vector2 centre, Vector2 radii, int count,
                                   float startDegrees = 0);
// A rounded rect's outline, counter-clockwise.
std::vector<Vector2> RoundedRectPoints(Rect rect, float radius, int cornerSegments = 6);
// A star of `tips` points, the first pointing `rotationDegrees` from straight up.
std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner, int tips = 5,
                                float rotationDegrees = 0);
// The outline with every corner replaced by an arc of `radius` (less where edges are short).
std::vector<Vector2> RoundCorners(std::span<const Vector2> outline, float radius, int segments = 5);
// A rounded heart about `size` wide, its notch on top.
std::vector<Vector2> HeartPoints(Vector2 centre, float size, int count = 40);
// The part of a convex outline on the side of the line where Dot(p, normal) <= offset.
std::vector<Vector2> ClipHalfPlane(std::span<const Vector2> outline, Vector2 normal, float offset);

// Fills an outline with a linear gradient: `from` at point a, `to` at point b.
void FillGradient(DrawList& list, std::span<const Vector2> outline, Vector2 a, Color from,
                  Vector2 b, Color to);
// Fills an outline lit along kLight: `lit` at its point nearest the light, `dark` at the
// farthest.
void FillLit(DrawList& list, std::span<const Vector2> outline, Color lit, Color dark);
// The style's closed ink stroke around an outline.
void Outline(DrawList& list, std::span<const Vector2> outline, float width = kOutline);
// An outlined shape with a lit gradient of `fill`, after its drop shadow if asked.
void Shape(DrawList& list, std::span<const Vector2> outline, Color fill, bool shadow = true);
// An ellipse with an ink rim of kOutline (half of it outside the radii) and a lit fill.
void Ellipse(DrawList& list, Vector2 centre, Vector2 radii, Color fill, bool shadow = false);
inline void Circle(DrawList& list, Vector2 centre, float radius, Color fill, bool shadow = false) {
    Ellipse(list, centre, {radius, radius}, fill, shadow);
}
// A thick stroke with an ink rim: ink below, colour on top.
void Tube(DrawList& list, std::span<const Vector2> points, float width, Color color,
          bool closed = false);
// The white shine on a glossy shape.
void Gloss(DrawList& list, Vector2 centre, Vector2 radii, float alpha = 0.55f);
// A soft round shadow on the ground.
void GroundShadow(DrawList& list, Vector2 centre, Vector2 radii);
// A four-pointed twinkle.
void Sparkle(DrawList& list, Vector2 centre, float size, Color color);

}  // namespace bopli::art
