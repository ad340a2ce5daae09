/*
 * Paints a ball picture at a requested pixel size, from a look that a skin number selects. LookOf
 * turns the number into a palette, pattern and face; Paint then lays down the rim, shaded body,
 * pattern, highlight and face, each fill covering what is under it, so the order matters. Shapes
 * are distance functions, negative inside, and their measures are mostly fractions of the radius
 * held in one Ball value, so the drawing scales as a whole.
 */
#include "game/render/BallPortrait.h"

#include <array>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/Shapes.h"

namespace bopli {

namespace {

struct Palette {
    Color body;
    Color accent;
};

// 11 palettes, 5 patterns and 2 faces are pairwise coprime counts, so stepping all three with
// the skin number gives 110 different combinations and neighbours differ in every part.
constexpr std::array<Palette, 11> kPalettes = {{
    {{0.94f, 0.33f, 0.31f}, {1.00f, 0.88f, 0.42f}},  // tomato, cream
    {{0.98f, 0.60f, 0.20f}, {1.00f, 0.95f, 0.85f}},  // orange, milk
    {{0.99f, 0.82f, 0.22f}, {0.93f, 0.45f, 0.20f}},  // sunflower, tangerine
    {{0.60f, 0.85f, 0.30f}, {0.25f, 0.55f, 0.25f}},  // lime, leaf
    {{0.36f, 0.82f, 0.62f}, {0.95f, 1.00f, 0.97f}},  // mint, foam
    {{0.18f, 0.65f, 0.70f}, {1.00f, 0.86f, 0.35f}},  // teal, lemon
    {{0.40f, 0.72f, 0.96f}, {1.00f, 1.00f, 1.00f}},  // sky, white
    {{0.28f, 0.40f, 0.86f}, {0.55f, 0.80f, 1.00f}},  // royal blue, ice
    {{0.60f, 0.40f, 0.85f}, {1.00f, 0.70f, 0.85f}},  // violet, rose
    {{0.98f, 0.55f, 0.72f}, {0.75f, 0.35f, 0.65f}},  // pink, plum
    {{0.60f, 0.42f, 0.30f}, {0.95f, 0.78f, 0.55f}},  // chocolate, caramel
}};
// The order is part of each skin's look: LookOf indexes by the remainder of the skin number, so
// moving or adding an entry gives other patterns to existing skins.
constexpr std::array kPatterns = {BallPattern::Plain, BallPattern::Stripes, BallPattern::Dots,
                                  BallPattern::Stars, BallPattern::TwoTone};
constexpr std::array kFaces = {BallFace::Smile, BallFace::Laugh};

constexpr Color kInk{0.16f, 0.12f, 0.14f};
constexpr Color kMouth{0.45f, 0.12f, 0.15f};
constexpr Color kTongue{0.96f, 0.45f, 0.50f};
constexpr Color kCheek{1.00f, 0.45f, 0.55f, 0.35f};

Color Shade(Color c, float amount) {  // toward black (amount > 0) or white (< 0)
    return amount > 0 ? Color::Mix(c, {0, 0, 0, c.a}, amount)
                      : Color::Mix(c, {1, 1, 1, c.a}, -amount);
}

// std::fmod keeps the sign of v, which would break the repeat left of and above the centre. Adding
// the period brings negatives into range: Wrap(-0.2, 1) is 0.8. The period must be above 0.
float Wrap(float v, float period) {
    const float m = std::fmod(v, period);
    return m < 0 ? m + period : m;
}

// The ball's geometry on a canvas of the given size.
struct Ball {
    Vector2 centre;
    float radius;
    float outline;

    // Distance to the ball without its rim; patterns are intersected with it so that they don't
    // run over the dark outline.
    float Inner(Vector2 p) const { return shapes::Circle(p, centre, radius - outline); }
    Vector2 At(float x, float y) const { return centre + Vector2{x, y} * radius; }
};

// Corners alternate between the full size and 0.45 of it, starting at the top because y grows
// downward. Clipping to the inner ball matters near the edge: the largest star sits 0.78 radii out
// and is 0.2 in size.
void PaintStar(Canvas& canvas, const Ball& ball, Vector2 at, float size, Color color) {
    std::array<Vector2, 10> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = -kPi / 2 + i * kPi / 5;
        const float r = (i % 2 == 0 ? 1.0f : 0.45f) * size;
        points[i] = at + Vector2{std::cos(angle), std::sin(angle)} * r;
    }
    canvas.Fill(
        [&](Vector2 p) { return shapes::Intersect(shapes::Polygon(p, points), ball.Inner(p)); },
        color);
}

void PaintPattern(Canvas& canvas, const Ball& ball, const BallLook& look) {
    const Color accent = look.accent.WithAlpha(0.9f);
    const float r = ball.radius;
    switch (look.pattern) {
        case BallPattern::Plain:
            return;
        case BallPattern::Stripes: {
            const float period = r * 0.5f;
            canvas.Fill(
                [&](Vector2 p) {
                    const float v = (p.y - ball.centre.y) * 0.87f + (p.x - ball.centre.x) * 0.5f;
                    // Negative within 0.22 periods of the middle of each period, so stripes are
                    // 0.22 radii wide and repeat every 0.5. This holds because the weights in v
                    // form a nearly unit vector, tilting the stripes by about 30 degrees.
                    const float band = std::fabs(Wrap(v, period) - period / 2) - period * 0.22f;
                    return shapes::Intersect(band, ball.Inner(p));
                },
                accent);
            return;
        }
        case BallPattern::Dots: {
            const float period = r * 0.55f;
            canvas.Fill(
                [&](Vector2 p) {
                    // Rows are centred on whole multiples of the period, and the added 0.5
                    // switches row halfway between them. The odd rows' shift therefore changes
                    // where there is no dot: dots reach 0.11 radii from their centre, the switch
                    // is 0.275 away.
                    const float row = std::floor((p.y - ball.centre.y) / period + 0.5f);
                    const float shift = Wrap(row, 2) * period / 2;
                    const Vector2 cell{Wrap(p.x - ball.centre.x + shift, period) - period / 2,
                                       Wrap(p.y - ball.centre.y + period / 2, period) - period / 2};
                    return shapes::Intersect(cell.Length() - r * 0.11f, ball.Inner(p));
                },
                accent);
            return;
        }
        case BallPattern::Stars:
            PaintStar(canvas, ball, ball.At(0.55f, -0.55f), r * 0.2f, accent);
            PaintStar(canvas, ball, ball.At(-0.72f, 0.2f), r * 0.16f, accent);
            PaintStar(canvas, ball, ball.At(0.45f, 0.68f), r * 0.14f, accent);
            return;
        case BallPattern::TwoTone:
            canvas.Fill(
                [&](Vector2 p) {
                    // With y growing downward, the accent fills the part below this gently waving
                    // line, about 0.45 radii under the centre.
                    const float edge = ball.centre.y + r * (0.45f + 0.05f * std::sin(p.x / r * 6));
                    return shapes::Intersect(edge - p.y, ball.Inner(p));
                },
                accent);
            return;
    }
}

void PaintEye(Canvas& canvas, const Ball& ball, Vector2 at, BallFace face) {
    const float r = ball.radius;
    if (face == BallFace::Laugh) {  // a closed, happy arc
        canvas.Fill(
            [&](Vector2 p) {
                return shapes::Arc(p, at + Vector2{0, r * 0.06f}, r * 0.14f, -0.85f * kPi,
                                   -0.15f * kPi, r * 0.045f);
            },
            kInk);
        return;
    }
    const Vector2 white{r * 0.16f, r * 0.2f};
    canvas.Fill([&](Vector2 p) { return shapes::Ellipse(p, at, white) - ball.outline * 0.7f; },
                kInk);
    canvas.Fill([&](Vector2 p) { return shapes::Ellipse(p, at, white); }, Color::White());
    const Vector2 pupil = at + Vector2{0.03f, 0.04f} * r;
    canvas.Fill([&](Vector2 p) { return shapes::Circle(p, pupil, r * 0.09f); }, kInk);
    canvas.Fill(
        [&](Vector2 p) {
            // Undoing the pupil's offset puts the glint at the eye's centre, 0.05 radii from the
            // pupil's; with its own 0.035 it still ends within the pupil's 0.09.
            return shapes::Circle(p, pupil - Vector2{0.03f, 0.04f} * r, r * 0.035f);
        },
        Color::White());
}

void PaintFace(Canvas& canvas, const Ball& ball, BallFace face) {
    const float r = ball.radius;
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 cheek = ball.At(side * 0.55f, 0.18f);
        canvas.Fill([&](Vector2 p) { return shapes::Circle(p, cheek, r * 0.12f); }, kCheek);
        PaintEye(canvas, ball, ball.At(side * 0.33f, -0.08f), face);
    }
    if (face == BallFace::Smile) {
        canvas.Fill(
            [&](Vector2 p) {
                // With y downward, angles between 0 and pi lie on the lower half of the circle and
                // make a smile; the negative angles in PaintEye make an arch.
                return shapes::Arc(p, ball.At(0, 0.12f), r * 0.28f, 0.2f * kPi, 0.8f * kPi,
                                   r * 0.045f);
            },
            kInk);
        return;
    }
    const Vector2 mouthCentre = ball.At(0, 0.18f);
    auto mouth = [&](Vector2 p) {
        return shapes::Intersect(shapes::Circle(p, mouthCentre, r * 0.24f), mouthCentre.y - p.y);
    };
    canvas.Fill(mouth, kMouth);
    canvas.Fill(
        [&](Vector2 p) {
            // The tongue's circle reaches 0.51 radii down and the mouth only 0.42, so it is cut to
            // the mouth's shape.
            return shapes::Intersect(shapes::Circle(p, ball.At(0, 0.38f), r * 0.13f), mouth(p));
        },
        kTongue);
}

}  // namespace

BallLook BallPortrait::LookOf(int skin) {
    // Skin 1 is entry 0. Since % keeps the sign, the second remainder brings zero and negative
    // numbers into range: skin 0 becomes kSkinCount - 1. The unsigned remainders below need n not
    // to be negative.
    const int n = ((skin - 1) % kSkinCount + kSkinCount) % kSkinCount;
    const Palette& palette = kPalettes[n % kPalettes.size()];
    return {palette.body, palette.accent, kPatterns[n % kPatterns.size()],
            kFaces[n % kFaces.size()]};
}

Image BallPortrait::Paint(int skin, int size) {
    return Paint(LookOf(skin), size);
}

Image BallPortrait::Paint(const BallLook& look, int size) {
    const float scale = size / static_cast<float>(kSize);
    const Ball ball{{size / 2.0f, size / 2.0f + 2 * scale}, size * 0.43f, 2.5f * scale};
    Canvas canvas(size, size);

    canvas.Fill([&](Vector2 p) { return shapes::Circle(p, ball.centre, ball.radius); },
                Shade(look.body, 0.45f));
    const Vector2 light = ball.At(-0.35f, -0.4f);
    canvas.Fill([&](Vector2 p) { return ball.Inner(p); },
                [&](Vector2 p) {
                    // Runs from 35% lighter at the light to 25% darker at 1.5 radii; the far rim
                    // is 1.53 radii away, so nearly the whole ball shows the gradient.
                    const float t = Clamp01(Vector2::Distance(p, light) / (ball.radius * 1.5f));
                    return Color::Mix(Shade(look.body, -0.35f), Shade(look.body, 0.25f), t);
                });
    PaintPattern(canvas, ball, look);
    canvas.Fill(
        [&](Vector2 p) {
            return shapes::Ellipse(p, ball.At(-0.38f, -0.5f), Vector2{0.22f, 0.13f} * ball.radius);
        },
        Color::White().WithAlpha(0.45f));
    PaintFace(canvas, ball, look.face);
    return canvas.ToImage();
}

}  // namespace bopli
