/*
 * Draws the HUD's icons in code and caches them as sprites. Each shape is a function giving a
 * pixel's signed distance to an outline, negative inside; Unite and Subtract combine such
 * distances, and subtracting a number grows the shape. Paint layers filled shapes on a canvas,
 * later fills covering earlier ones, so rims and outlines come first. ToSprite wraps the result,
 * and the getters paint on the first request and share that sprite afterwards.
 */
#include "game/gameplay/HudIcons.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Shapes.h"
#include "game/render/BallPortrait.h"

namespace bopli {

namespace {

using shapes::Circle;
using shapes::Intersect;
using shapes::Subtract;
using shapes::Unite;

// Positions and sizes written as fractions of S follow the icon size. Rounding radii and grown
// borders are plain pixels and do not.
constexpr float S = HudIcons::kSize;
constexpr Color kGlyph = Color::White();
constexpr Color kGold = Color::Hex(0xFFC83D);
constexpr Color kGoldDark = Color::Hex(0xC98A12);
constexpr Color kHeartRed = Color::Hex(0xFF4D6D);

// A polygon given in units of the icon (0..1), rounded by `round` pixels.
Canvas::Shape Rounded(std::vector<Vector2> unitPoints, float round) {
    // Scaled once here rather than for every pixel. The lambda then owns the points, since the
    // shape outlives this call.
    for (Vector2& p : unitPoints)
        p = p * S;
    return [points = std::move(unitPoints), round](Vector2 p) {
        // Rounding also grows the polygon: with a radius of 6, a point 4 pixels outside the edge
        // gets 4 - 6 = -2 and is filled.
        return shapes::Polygon(p, points) - round;
    };
}

// Here the half size includes the rounding, unlike in Rounded. For a half size of 10 by 5 and a
// radius of 2, the point 10 to the right of the centre gives q = (2, -3), a length of 2 and a
// result of 0, exactly on the edge.
float Box(Vector2 p, Vector2 centre, Vector2 half, float round) {
    const Vector2 q{std::fabs(p.x - centre.x) - half.x + round,
                    std::fabs(p.y - centre.y) - half.y + round};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    // The length covers points beyond the inner box; the min term gives points within it their
    // negative depth.
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - round;
}

// The source rectangle spans the whole image, and the sprite shares ownership of the image.
std::shared_ptr<const Sprite> ToSprite(const Canvas& canvas) {
    auto image = std::make_shared<const Image>(canvas.ToImage());
    return std::make_shared<const Sprite>(
        Sprite{image, {0, 0, static_cast<float>(image->width), static_cast<float>(image->height)}});
}

float KeyShape(Vector2 p) {
    const Vector2 bow{S * 0.32f, S * 0.5f};
    const float ring = Subtract(Circle(p, bow, S * 0.2f), Circle(p, bow, S * 0.08f));
    // The shaft runs from 0.38 to 0.9 of the width. It starts within the ring, whose outer edge is
    // at 0.52, so the union has no gap.
    const float shaft = Box(p, {S * 0.64f, S * 0.5f}, {S * 0.26f, S * 0.065f}, 3);
    // Both teeth start at the shaft's middle line, 0.5, and hang down to 0.7 and 0.66, as y grows
    // downward.
    const float tooth1 = Box(p, {S * 0.8f, S * 0.6f}, {S * 0.045f, S * 0.1f}, 2);
    const float tooth2 = Box(p, {S * 0.66f, S * 0.58f}, {S * 0.04f, S * 0.08f}, 2);
    return Unite(Unite(ring, shaft), Unite(tooth1, tooth2));
}

// A hand pointing up with one finger.
float HandShape(Vector2 p) {
    // The finger spans heights 0.08 to 0.56 and the palm 0.46 to 0.86; the overlap joins them.
    const float finger = Box(p, {S * 0.42f, S * 0.32f}, {S * 0.08f, S * 0.24f}, 7);
    const float palm = Box(p, {S * 0.52f, S * 0.66f}, {S * 0.2f, S * 0.2f}, 12);
    return Unite(finger, palm);
}

void PaintKey(Canvas& canvas, Color body, Color rim) {
    // The same key grown by 3 pixels goes underneath, leaving a border of that width around the
    // body.
    canvas.Fill([](Vector2 p) { return KeyShape(p) - 3; }, rim);
    canvas.Fill(KeyShape, body);
}

Canvas Paint(HudIcon icon) {
    Canvas canvas(HudIcons::kSize, HudIcons::kSize);
    // A value without a case would give back the canvas with nothing drawn on it.
    switch (icon) {
        case HudIcon::Left:
            canvas.Fill(Rounded({{0.66f, 0.2f}, {0.66f, 0.8f}, {0.26f, 0.5f}}, 6), kGlyph);
            break;
        case HudIcon::Right:
            // The left arrow mirrored, each x becoming 1 - x: 0.66 turns into 0.34 and 0.26 into
            // 0.74.
            canvas.Fill(Rounded({{0.34f, 0.2f}, {0.34f, 0.8f}, {0.74f, 0.5f}}, 6), kGlyph);
            break;
        case HudIcon::Jump:
            canvas.Fill(Rounded({{0.2f, 0.62f}, {0.8f, 0.62f}, {0.5f, 0.22f}}, 6), kGlyph);
            // The stem begins at height 0.58, above the arrowhead's base at 0.62, so the two
            // overlap.
            canvas.Fill(
                [](Vector2 p) {
                    return Box(p, {S / 2, S * 0.7f}, {S * 0.1f, S * 0.12f}, 4);
                },
                kGlyph);
            break;
        case HudIcon::Pause:
            // The bars lie evenly about the middle, covering 0.28 to 0.44 and 0.56 to 0.72 of the
            // width.
            for (float x : {0.36f, 0.64f})
                canvas.Fill(
                    [x](Vector2 p) {
                        return Box(p, {S * x, S / 2}, {S * 0.08f, S * 0.26f}, 5);
                    },
                    kGlyph);
            break;
        case HudIcon::Restart: {
            const Vector2 c{S / 2, S / 2};
            canvas.Fill(
                [c](Vector2 p) {
                    // Sweeps 1.5 pi, three quarters of a circle, and leaves a quarter open.
                    return shapes::Arc(p, c, S * 0.26f, -1.2f * kPi, 0.3f * kPi, S * 0.07f);
                },
                kGlyph);
            // The arrowhead is centred at height 0.24, the top of the arc's middle line (0.5 -
            // 0.26).
            canvas.Fill(Rounded({{0.5f, 0.1f}, {0.5f, 0.38f}, {0.7f, 0.24f}}, 2), kGlyph);
            break;
        }
        case HudIcon::Home:
            // One outline for roof and walls: the eaves at 0.18 and 0.82 overhang the walls at
            // 0.28 and 0.72.
            canvas.Fill(Rounded({{0.5f, 0.2f},
                                 {0.82f, 0.48f},
                                 {0.72f, 0.48f},
                                 {0.72f, 0.8f},
                                 {0.28f, 0.8f},
                                 {0.28f, 0.48f},
                                 {0.18f, 0.48f}},
                                3),
                        kGlyph);
            break;
        case HudIcon::Skip:
            // The first triangle's tip meets the second one's base at 0.5, and the rounding makes
            // them overlap.
            canvas.Fill(Rounded({{0.2f, 0.26f}, {0.2f, 0.74f}, {0.5f, 0.5f}}, 4), kGlyph);
            canvas.Fill(Rounded({{0.5f, 0.26f}, {0.5f, 0.74f}, {0.8f, 0.5f}}, 4), kGlyph);
            break;
        case HudIcon::Close:
            for (float turn : {0.25f * kPi, -0.25f * kPi}) {
                const Vector2 along{std::cos(turn), std::sin(turn)};
                canvas.Fill(
                    [along](Vector2 p) {
                        // Turns the point into the bar's own axes instead of turning the bar, so a
                        // plain Box at the origin serves both diagonals.
                        const Vector2 q = p - Vector2{S / 2, S / 2};
                        const Vector2 local{Vector2::Dot(q, along),
                                            Vector2::Dot(q, {-along.y, along.x})};
                        return Box(local, {}, {S * 0.3f, S * 0.075f}, 5);
                    },
                    kGlyph);
            }
            break;
        case HudIcon::Heart: {
            auto heart = [](Vector2 p) {
                // The lobes reach 0.53 and 0.47, so they overlap in the middle; the triangle below
                // closes the heart to its tip.
                const float lobes = Unite(Circle(p, {S * 0.35f, S * 0.38f}, S * 0.18f),
                                          Circle(p, {S * 0.65f, S * 0.38f}, S * 0.18f));
                const std::array<Vector2, 3> tip{
                    {{S * 0.19f, S * 0.45f}, {S * 0.81f, S * 0.45f}, {S * 0.5f, S * 0.84f}}};
                return Unite(lobes, shapes::Polygon(p, tip) - 2);
            };
            canvas.Fill(heart, kHeartRed);
            // A translucent highlight on the left lobe, which has to follow the red fill to be
            // seen.
            canvas.Fill(
                [](Vector2 p) {
                    return Circle(p, {S * 0.33f, S * 0.34f}, S * 0.06f);
                },
                Color(1, 1, 1, 0.7f));
            break;
        }
        case HudIcon::Key:
            PaintKey(canvas, kGold, kGoldDark);
            break;
        case HudIcon::Star: {
            std::vector<Vector2> points;
            // Ten corners 36 degrees apart, starting at the top, alternate between the outer
            // radius 0.42 and the inner 0.19. Corner 0 lands at (0.5, 0.11).
            for (int i = 0; i < 10; ++i) {
                const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
                const float r = i % 2 == 0 ? 0.42f : 0.19f;
                points.push_back({0.5f + r * std::cos(a), 0.53f + r * std::sin(a)});
            }
            // The same corners are rounded by 4 and then by 1, so a dark border about 3 pixels
            // wide stays visible.
            canvas.Fill(Rounded(points, 4), kGoldDark);
            canvas.Fill(Rounded(points, 1), kGold);
            break;
        }
        case HudIcon::Video:
            canvas.Fill(
                [](Vector2 p) {
                    return Box(p, {S * 0.42f, S / 2}, {S * 0.26f, S * 0.2f}, 6);
                },
                kGlyph);
            // The lens tip at 0.66 reaches into the body, which ends at 0.68.
            canvas.Fill(Rounded({{0.66f, 0.5f}, {0.88f, 0.32f}, {0.88f, 0.68f}}, 2), kGlyph);
            break;
        case HudIcon::Coin:
            // The discs' radii differ by 0.06 of the size, which leaves the dark rim.
            canvas.Fill([](Vector2 p) { return Circle(p, {S / 2, S / 2}, S * 0.42f); }, kGoldDark);
            canvas.Fill([](Vector2 p) { return Circle(p, {S / 2, S / 2}, S * 0.36f); }, kGold);
            canvas.Fill(
                [](Vector2 p) {
                    return Box(p, {S / 2, S / 2}, {S * 0.06f, S * 0.18f}, 3);
                },
                kGoldDark);
            break;
        case HudIcon::Bag:
            canvas.Fill(
                [](Vector2 p) {
                    // With y downward, pi to 2 pi is the upper half circle; its ends meet the
                    // bag's top edge at 0.36.
                    return shapes::Arc(p, {S / 2, S * 0.36f}, S * 0.14f, kPi, 2 * kPi, S * 0.05f);
                },
                kGlyph);
            canvas.Fill(Rounded({{0.2f, 0.36f}, {0.8f, 0.36f}, {0.86f, 0.84f}, {0.14f, 0.84f}}, 6),
                        kGlyph);
            break;
        case HudIcon::Gift:
            canvas.Fill(
                [](Vector2 p) {
                    const float lid = Box(p, {S / 2, S * 0.36f}, {S * 0.36f, S * 0.1f}, 4);
                    const float box = Box(p, {S / 2, S * 0.64f}, {S * 0.3f, S * 0.18f}, 4);
                    // Reaches from 0.15 to 0.95, past the lid and the bottom of the box, so the
                    // cut splits the gift all the way through.
                    const float ribbon = Box(p, {S / 2, S * 0.55f}, {S * 0.05f, S * 0.4f}, 0);
                    return Subtract(Unite(lid, box), ribbon);
                },
                kGlyph);
            for (float x : {0.38f, 0.62f})
                canvas.Fill(
                    [x](Vector2 p) {
                        return shapes::Arc(p, {S * x, S * 0.2f}, S * 0.08f, 0, 2 * kPi, S * 0.04f);
                    },
                    kGlyph);
            break;
        case HudIcon::Wheel: {
            const Vector2 c{S / 2, S / 2};
            canvas.Fill(
                [c](Vector2 p) { return shapes::Arc(p, c, S * 0.34f, 0, 2 * kPi, S * 0.06f); },
                kGlyph);
            // Each bar crosses the whole wheel, so four of them at 45 degree steps make eight
            // spokes.
            for (int i = 0; i < 4; ++i) {
                const float turn = static_cast<float>(i) * kPi / 4;
                const Vector2 along{std::cos(turn), std::sin(turn)};
                canvas.Fill(
                    [c, along](Vector2 p) {
                        const Vector2 q = p - c;
                        const Vector2 local{Vector2::Dot(q, along),
                                            Vector2::Dot(q, {-along.y, along.x})};
                        return Box(local, {}, {S * 0.32f, S * 0.03f}, 2);
                    },
                    kGlyph);
            }
            canvas.Fill([c](Vector2 p) { return Circle(p, c, S * 0.08f); }, kGlyph);
            break;
        }
        case HudIcon::Trophy:
            canvas.Fill(Rounded({{0.26f, 0.18f}, {0.74f, 0.18f}, {0.66f, 0.5f}, {0.34f, 0.5f}}, 5),
                        kGlyph);
            canvas.Fill(
                [](Vector2 p) {
                    // The stem runs from 0.5, the cup's lower edge, to 0.7, just into the base
                    // that starts at 0.69.
                    const float stem = Box(p, {S / 2, S * 0.6f}, {S * 0.05f, S * 0.1f}, 0);
                    const float base = Box(p, {S / 2, S * 0.76f}, {S * 0.2f, S * 0.07f}, 4);
                    return Unite(stem, base);
                },
                kGlyph);
            for (float x : {0.24f, 0.76f})
                canvas.Fill(
                    [x](Vector2 p) {
                        return shapes::Arc(p, {S * x, S * 0.3f}, S * 0.1f, 0, 2 * kPi, S * 0.035f);
                    },
                    kGlyph);
            break;
        case HudIcon::Hand:
            // A dark copy grown by 2 pixels outlines the white hand.
            canvas.Fill([](Vector2 p) { return HandShape(p) - 2; }, Color::Hex(0x2B2D42));
            canvas.Fill(HandShape, kGlyph);
            break;
    }
    return canvas;
}

}  // namespace

std::shared_ptr<const Sprite> HudIcons::Get(HudIcon icon) {
    static std::map<HudIcon, std::shared_ptr<const Sprite>> cache;
    // A new icon gets a null entry here, and the reference lets the painted sprite be stored in
    // place.
    auto& sprite = cache[icon];
    if (!sprite)
        sprite = ToSprite(Paint(icon));
    return sprite;
}

std::shared_ptr<const Sprite> HudIcons::TreasureSlot(bool filled) {
    static std::array<std::shared_ptr<const Sprite>, 2> cache;
    // Index 0 is filled and 1 is empty, the same order as GamePlayScene::m_spriteKeys.
    auto& sprite = cache[filled ? 0 : 1];
    if (!sprite) {
        Canvas canvas(kSize, kSize);
        // Both states share this translucent disc, painted first so that the key lies on top.
        canvas.Fill(
            [](Vector2 p) {
                return Circle(p, {S / 2, S / 2}, S * 0.46f);
            },
            Color(0, 0, 0, 0.25f));
        if (filled)
            PaintKey(canvas, kGold, kGoldDark);
        else
            PaintKey(canvas, Color(1, 1, 1, 0.25f), Color(1, 1, 1, 0.1f));
        sprite = ToSprite(canvas);
    }
    return sprite;
}

std::shared_ptr<const Sprite> HudIcons::Ball() {
    static std::shared_ptr<const Sprite> sprite;
    if (!sprite) {
        auto image = std::make_shared<const Image>(BallPortrait::Paint(1, kSize));
        // The source rectangle matches the side length passed to Paint, so it covers the whole
        // portrait.
        sprite = std::make_shared<const Sprite>(Sprite{image, {0, 0, S, S}});
    }
    return sprite;
}

}  // namespace bopli
