/*
 * Draws the HUD's icons in code and hands them out as shared sprites. Each getter looks in its own
 * static cache first; on a miss it records shapes into a DrawList, rasterises them to a square
 * image and wraps that in a sprite, which later calls return again. Rounded takes points in icon
 * units, while Box and the direct list calls take pixels, hence the factors of S throughout.
 */
#include "game/ui/HudIcons.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RasterRenderBackend.h"
#include "game/ui/BallPortrait.h"

namespace bopli {

namespace {

constexpr float S = HudIcons::kSize;
constexpr int kPixels = HudIcons::kSize;
constexpr Color kGlyph = Color::White();
constexpr Color kHudGold = Color::Hex(0xFFC83D);
constexpr Color kGoldDark = Color::Hex(0xC98A12);
constexpr Color kHeartRed = Color::Hex(0xFF4D6D);

// A polygon given in units of the icon (0..1), grown by `round` pixels with round corners.
void Rounded(DrawList& list, std::vector<Vector2> unitPoints, float round, Color color) {
    // The vector is a copy, so scaling it leaves the caller's points in units; the star relies on
    // this when it passes the same points twice.
    for (Vector2& p : unitPoints)
        p = p * S;
    list.FillPolygon(unitPoints, color);
    // The stroke is centred on the polygon's edge, so half of its width, `round` pixels, lies
    // outside. This amount is in pixels and does not scale with the icon.
    list.StrokePolyline(unitPoints, {.width = 2 * round, .color = color, .closed = true});
}

void Box(DrawList& list, Vector2 centre, Vector2 half, float round, Color color) {
    list.FillRoundedRect({centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y}, round,
                         color);
}

DrawList NewPicture() {
    DrawList list;
    list.SetSpace(DrawSpace::Screen);
    return list;
}

std::shared_ptr<const Image> Draw(const DrawList& list) {
    return std::make_shared<const Image>(RasterRenderBackend::Picture(kPixels, kPixels, list));
}

std::shared_ptr<const Sprite> ToSprite(const DrawList& list) {
    return std::make_shared<const Sprite>(Sprite{Draw(list), {0, 0, S, S}});
}

// The key's ring, shaft and teeth, grown by `grow` pixels.
void KeyShape(DrawList& list, float grow, Color color) {
    // A stroke widens to both sides, so its width grows by 2 * grow where the boxes add `grow` to
    // each half extent; that way every edge moves out by the same distance.
    list.StrokeCircle({S * 0.32f, S * 0.5f}, S * 0.14f, S * 0.12f + 2 * grow, color);
    Box(list, {S * 0.64f, S * 0.5f}, Vector2{S * 0.26f, S * 0.065f} + Vector2{grow, grow}, 3 + grow,
        color);
    // Both teeth start at 0.5, the middle line of the shaft, so they overlap it and leave no seam.
    Box(list, {S * 0.8f, S * 0.6f}, Vector2{S * 0.045f, S * 0.1f} + Vector2{grow, grow}, 2 + grow,
        color);
    Box(list, {S * 0.66f, S * 0.58f}, Vector2{S * 0.04f, S * 0.08f} + Vector2{grow, grow}, 2 + grow,
        color);
}

// A hand pointing up with one finger, grown by `grow` pixels.
void HandShape(DrawList& list, float grow, Color color) {
    const Vector2 g{grow, grow};
    // The finger reaches down to 0.56 and the palm starts at 0.46, so the two overlap and read as
    // one shape.
    Box(list, {S * 0.42f, S * 0.32f}, Vector2{S * 0.08f, S * 0.24f} + g, 7 + grow, color);
    Box(list, {S * 0.52f, S * 0.66f}, Vector2{S * 0.2f, S * 0.2f} + g, 12 + grow, color);
}

void PaintHeart(DrawList& list) {
    list.FillCircle({S * 0.35f, S * 0.38f}, S * 0.18f, kHeartRed);
    list.FillCircle({S * 0.65f, S * 0.38f}, S * 0.18f, kHeartRed);
    Rounded(list, {{0.19f, 0.45f}, {0.81f, 0.45f}, {0.5f, 0.84f}}, 2, kHeartRed);
    list.FillCircle({S * 0.33f, S * 0.34f}, S * 0.06f, Color(1, 1, 1, 0.7f));
}

// The key's parts overlap: each of its two layers is drawn whole first, then laid on in its
// colour, so that a translucent key is as even as an opaque one.
void PaintKey(DrawList& list, Color body, Color rim) {
    const Rect square{0, 0, S, S};
    // The rim comes first, 3 pixels larger, and the body covers its middle.
    for (auto [grow, color] : {std::pair{3.0f, rim}, std::pair{0.0f, body}}) {
        DrawList layer = NewPicture();
        // Drawn in opaque white, so that the overlaps vanish and the colour passed to DrawImage
        // sets the tone. Drawn directly at alpha 0.25, two overlapping parts would add up to 1 -
        // 0.75 * 0.75, about 0.44.
        KeyShape(layer, grow, Color::White());
        list.DrawImage(Draw(layer), square, square, color);
    }
}

DrawList Paint(HudIcon icon) {
    DrawList list = NewPicture();
    // A value without a case leaves the list empty, which gives a sprite with nothing on it.
    switch (icon) {
        case HudIcon::Left:
            Rounded(list, {{0.66f, 0.2f}, {0.66f, 0.8f}, {0.26f, 0.5f}}, 6, kGlyph);
            break;
        case HudIcon::Right:
            Rounded(list, {{0.34f, 0.2f}, {0.34f, 0.8f}, {0.74f, 0.5f}}, 6, kGlyph);
            break;
        case HudIcon::Jump:
            Rounded(list, {{0.2f, 0.62f}, {0.8f, 0.62f}, {0.5f, 0.22f}}, 6, kGlyph);
            Box(list, {S / 2, S * 0.7f}, {S * 0.1f, S * 0.12f}, 4, kGlyph);
            break;
        case HudIcon::Pause:
            for (float x : {0.36f, 0.64f})
                Box(list, {S * x, S / 2}, {S * 0.08f, S * 0.26f}, 5, kGlyph);
            break;
        case HudIcon::Restart:
            list.StrokeArc({S / 2, S / 2}, S * 0.26f, -216, 270, S * 0.14f, kGlyph, LineCap::Round);
            // The arrowhead's tip is at 0.24, the height of the ring's top: 0.5 - 0.26.
            Rounded(list, {{0.5f, 0.1f}, {0.5f, 0.38f}, {0.7f, 0.24f}}, 2, kGlyph);
            break;
        case HudIcon::Home:
            Rounded(list,
                    {{0.5f, 0.2f},
                     {0.82f, 0.48f},
                     {0.72f, 0.48f},
                     {0.72f, 0.8f},
                     {0.28f, 0.8f},
                     {0.28f, 0.48f},
                     {0.18f, 0.48f}},
                    3, kGlyph);
            break;
        case HudIcon::Skip:
            Rounded(list, {{0.2f, 0.26f}, {0.2f, 0.74f}, {0.5f, 0.5f}}, 4, kGlyph);
            Rounded(list, {{0.5f, 0.26f}, {0.5f, 0.74f}, {0.8f, 0.5f}}, 4, kGlyph);
            break;
        case HudIcon::Close:
            for (float degrees : {45.0f, -45.0f}) {
                list.PushTransform(Affine2::TRS({S / 2, S / 2}, degrees, {1, 1}));
                // The box is centred on the origin because the transform already moves the origin
                // to the icon's centre and turns around it.
                Box(list, {}, {S * 0.3f, S * 0.075f}, 5, kGlyph);
                list.PopTransform();
            }
            break;
        case HudIcon::Heart:
            PaintHeart(list);
            break;
        case HudIcon::Hearts:
            for (Vector2 at : {Vector2{-0.16f, -0.12f}, Vector2{0.16f, 0.1f}}) {
                // The shift by 0.18 is half of what the scale 0.64 takes away and keeps a heart
                // centred: 0.5 * 0.64 + 0.18 = 0.5. Then `at` moves the hearts apart, and the
                // second one overlaps the first.
                list.PushTransform(Affine2::TRS(at * S + Vector2{S, S} * 0.18f, 0, {0.64f, 0.64f}));
                PaintHeart(list);
                list.PopTransform();
            }
            break;
        case HudIcon::Key:
            PaintKey(list, kHudGold, kGoldDark);
            break;
        case HudIcon::Star: {
            std::vector<Vector2> points;
            for (int i = 0; i < 10; ++i) {
                const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
                const float r = i % 2 == 0 ? 0.42f : 0.19f;
                // The centre sits at 0.53 because a star reaches further up than down: 0.42 above
                // it, but only about 0.34 below, so the icon spans 0.11 to 0.87.
                points.push_back({0.5f + r * std::cos(a), 0.53f + r * std::sin(a)});
            }
            // The same outline grown by 4 pixels in the dark tone and then by 1 in gold leaves a
            // dark rim of 3 pixels.
            Rounded(list, points, 4, kGoldDark);
            Rounded(list, points, 1, kHudGold);
            break;
        }
        case HudIcon::Video:
            Box(list, {S * 0.42f, S / 2}, {S * 0.26f, S * 0.2f}, 6, kGlyph);
            Rounded(list, {{0.66f, 0.5f}, {0.88f, 0.32f}, {0.88f, 0.68f}}, 2, kGlyph);
            break;
        case HudIcon::Coin:
            list.FillCircle({S / 2, S / 2}, S * 0.42f, kGoldDark);
            list.FillCircle({S / 2, S / 2}, S * 0.36f, kHudGold);
            Box(list, {S / 2, S / 2}, {S * 0.06f, S * 0.18f}, 3, kGoldDark);
            break;
        case HudIcon::Bag:
            list.StrokeArc({S / 2, S * 0.36f}, S * 0.14f, 180, 180, S * 0.1f, kGlyph,
                           LineCap::Round);
            Rounded(list, {{0.2f, 0.36f}, {0.8f, 0.36f}, {0.86f, 0.84f}, {0.14f, 0.84f}}, 6,
                    kGlyph);
            break;
        case HudIcon::Gift:
            // Lid and box in two halves each, the ribbon's gap between them.
            for (float side : {-1.0f, 1.0f}) {
                // Both halves stop `inner` short of the middle, so the gap is 0.1 of the icon
                // wide. The lid's left half runs from 0.14 to 0.45, its right half from 0.55 to
                // 0.86.
                const float inner = S * 0.05f, lid = S * 0.36f, box = S * 0.3f;
                const float lidX = side < 0 ? S / 2 - lid : S / 2 + inner;
                const float boxX = side < 0 ? S / 2 - box : S / 2 + inner;
                list.FillRoundedRect({lidX, S * 0.26f, lid - inner, S * 0.2f}, 4, kGlyph);
                list.FillRoundedRect({boxX, S * 0.46f, box - inner, S * 0.36f}, 4, kGlyph);
            }
            for (float x : {0.38f, 0.62f})
                list.StrokeCircle({S * x, S * 0.2f}, S * 0.08f, S * 0.08f, kGlyph);
            break;
        case HudIcon::Wheel: {
            const Vector2 c{S / 2, S / 2};
            list.StrokeCircle(c, S * 0.34f, S * 0.12f, kGlyph);
            // Each bar crosses the whole wheel, so four of them at steps of 45 degrees make eight
            // spokes. Their ends at 0.32 lie within the ring, which begins at 0.28.
            for (int i = 0; i < 4; ++i) {
                list.PushTransform(Affine2::TRS(c, 45.0f * static_cast<float>(i), {1, 1}));
                Box(list, {}, {S * 0.32f, S * 0.03f}, 2, kGlyph);
                list.PopTransform();
            }
            list.FillCircle(c, S * 0.08f, kGlyph);
            break;
        }
        case HudIcon::Trophy:
            Rounded(list, {{0.26f, 0.18f}, {0.74f, 0.18f}, {0.66f, 0.5f}, {0.34f, 0.5f}}, 5,
                    kGlyph);
            Box(list, {S / 2, S * 0.6f}, {S * 0.05f, S * 0.1f}, 0, kGlyph);
            Box(list, {S / 2, S * 0.76f}, {S * 0.2f, S * 0.07f}, 4, kGlyph);
            for (float x : {0.24f, 0.76f})
                list.StrokeCircle({S * x, S * 0.3f}, S * 0.1f, S * 0.07f, kGlyph);
            break;
        case HudIcon::Hand:
            // The dark hand, 2 pixels larger, has to come first: what the white one leaves
            // uncovered is its outline.
            HandShape(list, 2, Color::Hex(0x2B2D42));
            HandShape(list, 0, kGlyph);
            break;
    }
    return list;
}

}  // namespace

std::shared_ptr<const Sprite> HudIcons::Get(HudIcon icon) {
    static std::map<HudIcon, std::shared_ptr<const Sprite>> cache;
    // A reference into the map: a new icon gets a null entry here, and the assignment below fills
    // it for later calls.
    auto& sprite = cache[icon];
    if (!sprite)
        sprite = ToSprite(Paint(icon));
    return sprite;
}

std::shared_ptr<const Sprite> HudIcons::TreasureSlot(bool filled) {
    static std::array<std::shared_ptr<const Sprite>, 2> cache;
    // Filled and empty slots are cached apart, so each is painted at most once.
    auto& sprite = cache[filled ? 0 : 1];
    if (!sprite) {
        DrawList list = NewPicture();
        list.FillCircle({S / 2, S / 2}, S * 0.46f, Color(0, 0, 0, 0.25f));
        if (filled)
            PaintKey(list, kHudGold, kGoldDark);
        else
            PaintKey(list, Color(1, 1, 1, 0.25f), Color(1, 1, 1, 0.1f));
        sprite = ToSprite(list);
    }
    return sprite;
}

std::shared_ptr<const Sprite> HudIcons::Ball() {
    static std::shared_ptr<const Sprite> sprite;
    if (!sprite) {
        auto image = std::make_shared<const Image>(BallPortrait::Paint(1, kSize));
        sprite = std::make_shared<const Sprite>(Sprite{image, {0, 0, S, S}});
    }
    return sprite;
}

}  // namespace bopli
