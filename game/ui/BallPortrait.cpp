/*
 * Turns a skin number into a look and paints that look as a ball on a square image. LookOf picks
 * palette, pattern and face by remainders; Paint sizes a Ball for the picture and records its
 * layers into one DrawList, which the raster backend turns into pixels last. The layers go from
 * back to front: shaded body with its rim, pattern, gloss, face. Parts are placed in fractions of
 * the ball's radius, so the portrait keeps its proportions when the size changes.
 */
#include "game/ui/BallPortrait.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/render/Curves.h"
#include "engine/render/DrawList.h"
#include "engine/render/PolygonClip.h"
#include "engine/render/RasterRenderBackend.h"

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
// The counts must stay pairwise coprime: a sixth pattern would share the factor 2 with the faces,
// and looks would repeat after 66 skins. LookOf indexes by position, so reordering changes
// existing skins.
constexpr std::array kPatterns = {BallPattern::Plain, BallPattern::Stripes, BallPattern::Dots,
                                  BallPattern::Stars, BallPattern::TwoTone};
constexpr std::array kFaces = {BallFace::Smile, BallFace::Laugh};

constexpr Color kInk{0.16f, 0.12f, 0.14f};
constexpr Color kMouth{0.45f, 0.12f, 0.15f};
constexpr Color kTongue{0.96f, 0.45f, 0.50f};
constexpr Color kCheek{1.00f, 0.45f, 0.55f, 0.35f};

// The target takes over the colour's own alpha, so only the tone changes. An amount of 0.25 goes a
// quarter of the way to black, -0.35 goes 35% of the way to white.
Color Shade(Color c, float amount) {  // toward black (amount > 0) or white (< 0)
    return amount > 0 ? Color::Mix(c, {0, 0, 0, c.a}, amount)
                      : Color::Mix(c, {1, 1, 1, c.a}, -amount);
}

float Wrap(float v, float period) {
    const float m = std::fmod(v, period);
    return m < 0 ? m + period : m;
}

// The ball's geometry on a picture of the given size, in pixels with y down.
struct Ball {
    Vector2 centre;
    float radius;
    float outline;
    // Computed once in the constructor, so it does not follow later changes to the other fields.
    // FillInside clips against it, which keeps patterns off the rim.
    std::vector<Vector2> inner;  // the outline of the ball inside its rim

    Ball(Vector2 centre_, float radius_, float outline_)
        : centre(centre_),
          radius(radius_),
          outline(outline_),
          inner(CircleOutline(centre_, radius_ - outline_)) {}

    Vector2 At(float x, float y) const { return centre + Vector2{x, y} * radius; }
};

// The part of a shape inside the ball's rim.
void FillInside(DrawList& list, const Ball& ball, std::span<const Vector2> shape, Color color) {
    const std::vector<Vector2> part = ClipToConvex(shape, ball.inner);
    // Fewer than three points enclose no area: this drops shapes that miss the ball, such as the
    // outermost rows of dots.
    if (part.size() >= 3)
        list.FillPolygon(part, color);
}

// Degrees from radians, for arcs given in the picture's axes (y down).
float Degrees(float radians) {
    return radians * 180 / kPi;
}

// The body, lit from the upper left: circles of shrinking radius around the light, each in
// the colour of its distance, then the rim over their clipped edges.
void PaintBody(DrawList& list, const Ball& ball, const BallLook& look) {
    const Vector2 light = ball.At(-0.35f, -0.4f);
    const Color near = Shade(look.body, -0.35f), far = Shade(look.body, 0.25f);
    // The middle line of the rim's stroke: the discs end half an outline beneath the rim, so no
    // gap shows between the two.
    const std::vector<Vector2> underRim =
        CircleOutline(ball.centre, ball.radius - ball.outline / 2);
    // About 1.53 radii, so the first disc covers the whole body. Each smaller disc is painted over
    // the one before, hence the loop from large to small. At 128 pixels the radius is 55.04 and r
    // starts at 85, where t = 84.5 / 82.56 is clamped to 1, the darkest tone.
    const float farthest = Vector2::Distance(light, ball.centre) + ball.radius;
    for (float r = std::ceil(farthest); r > 0; r -= 1) {
        const float t = Clamp01((r - 0.5f) / (ball.radius * 1.5f));
        const std::vector<Vector2> ring = ClipToConvex(CircleOutline(light, r), underRim);
        if (ring.size() >= 3)
            list.FillPolygon(ring, Color::Mix(near, far, t));
    }
    list.StrokeCircle(ball.centre, ball.radius - ball.outline / 2, ball.outline,
                      Shade(look.body, 0.45f));
}

std::vector<Vector2> StarOutline(Vector2 at, float size, float inner) {
    std::vector<Vector2> points(10);
    for (int i = 0; i < 10; ++i) {
        const float angle = -kPi / 2 + i * kPi / 5;
        const float r = (i % 2 == 0 ? 1.0f : inner) * size;
        points[i] = at + Vector2{std::cos(angle), std::sin(angle)} * r;
    }
    return points;
}

void PaintPattern(DrawList& list, const Ball& ball, const BallLook& look) {
    const Color accent = look.accent.WithAlpha(0.9f);
    const float r = ball.radius;
    switch (look.pattern) {
        case BallPattern::Plain:
            return;
        case BallPattern::Stripes: {
            // Bands across the direction (0.5, 0.87), 0.44 of each period wide.
            const float period = r * 0.5f;
            const Vector2 across{0.5f, 0.87f};
            const Vector2 along{-across.y, across.x};
            const float unit = across.Length();
            // Dividing by unit makes up for `across` being slightly longer than 1. With r = 100
            // the period is 50, and the band for v = 0 runs from about 14 to 36 pixels off the
            // centre, which itself lies in a gap.
            for (float v = -2 * r; v < 2 * r; v += period) {
                const float from = (std::floor(v / period) * period + period * 0.28f) / unit;
                const float to = from + period * 0.44f / unit;
                const Vector2 a = ball.centre + across / unit * from;
                const Vector2 b = ball.centre + across / unit * to;
                const Vector2 band[] = {a - along * 2 * r, a + along * 2 * r, b + along * 2 * r,
                                        b - along * 2 * r};
                FillInside(list, ball, band, accent);
            }
            return;
        }
        case BallPattern::Dots: {
            // Rows of dots, every other row shifted by half a period.
            const float period = r * 0.55f;
            for (int row = -3; row <= 3; ++row) {
                // Wrap turns the remainder -1 of a negative odd row into 1, so odd rows on both
                // sides of the centre shift alike: row 0 has dots at -0.5 and 0.5 periods, row -1
                // at -1, 0 and 1.
                const float shift = Wrap(static_cast<float>(row), 2) * period / 2;
                for (int column = -4; column <= 3; ++column) {
                    const Vector2 dot = ball.centre + Vector2{period / 2 - shift + column * period,
                                                              static_cast<float>(row) * period};
                    FillInside(list, ball, CircleOutline(dot, r * 0.11f), accent);
                }
            }
            return;
        }
        case BallPattern::Stars:
            FillInside(list, ball, StarOutline(ball.At(0.55f, -0.55f), r * 0.2f, 0.45f), accent);
            FillInside(list, ball, StarOutline(ball.At(-0.72f, 0.2f), r * 0.16f, 0.45f), accent);
            FillInside(list, ball, StarOutline(ball.At(0.45f, 0.68f), r * 0.14f, 0.45f), accent);
            return;
        case BallPattern::TwoTone: {
            // Below a gentle wave.
            std::vector<Vector2> lower;
            const float left = ball.centre.x - r, right = ball.centre.x + r;
            // One point per pixel along the wave, which swings between 0.4 and 0.5 radii below the
            // centre; the two points after the loop close the shape outside the ball.
            for (float x = left; x <= right + 0.5f; x += 1)
                lower.push_back({x, ball.centre.y + r * (0.45f + 0.05f * std::sin(x / r * 6))});
            lower.push_back({right, ball.centre.y + 2 * r});
            lower.push_back({left, ball.centre.y + 2 * r});
            FillInside(list, ball, lower, accent);
            return;
        }
    }
}

void PaintEye(DrawList& list, const Ball& ball, Vector2 at, BallFace face) {
    const float r = ball.radius;
    if (face == BallFace::Laugh) {  // a closed, happy arc
        // Runs from -153 degrees over a sweep of 126 to -27, which with y down is the top of the
        // circle.
        list.StrokeArc(at + Vector2{0, r * 0.06f}, r * 0.14f, Degrees(-0.85f * kPi),
                       Degrees(0.7f * kPi), r * 0.09f, kInk, LineCap::Round);
        return;
    }
    const Vector2 white{r * 0.16f, r * 0.2f};
    // The ink sticks out by 0.7 outlines at the sides and, as both axes share one scale, by 0.875
    // at top and bottom.
    list.FillEllipse(at, white * (1 + ball.outline * 0.7f / white.x), kInk);
    list.FillEllipse(at, white, Color::White());
    const Vector2 pupil = at + Vector2{0.03f, 0.04f} * r;
    list.FillCircle(pupil, r * 0.09f, kInk);
    list.FillCircle(pupil - Vector2{0.03f, 0.04f} * r, r * 0.035f, Color::White());
}

void PaintFace(DrawList& list, const Ball& ball, BallFace face) {
    const float r = ball.radius;
    for (float side : {-1.0f, 1.0f}) {
        list.FillCircle(ball.At(side * 0.55f, 0.18f), r * 0.12f, kCheek);
        PaintEye(list, ball, ball.At(side * 0.33f, -0.08f), face);
    }
    if (face == BallFace::Smile) {
        list.StrokeArc(ball.At(0, 0.12f), r * 0.28f, Degrees(0.2f * kPi), Degrees(0.6f * kPi),
                       r * 0.09f, kInk, LineCap::Round);
        return;
    }
    // An open mouth, the lower half of a circle, with the tongue inside it.
    const Vector2 mouthCentre = ball.At(0, 0.18f);
    std::vector<Vector2> mouth;
    AppendArc(mouth, Affine2{}, mouthCentre, {r * 0.24f, r * 0.24f}, 0, kPi,
              ArcSegments(r * 0.24f, kPi));
    list.FillPolygon(mouth, kMouth);
    // The tongue's circle reaches 0.51 radii below the ball's centre but the mouth only 0.42, so
    // the clip trims it to the lip.
    const std::vector<Vector2> tongue =
        ClipToConvex(CircleOutline(ball.At(0, 0.38f), r * 0.13f), mouth);
    if (tongue.size() >= 3)
        list.FillPolygon(tongue, kTongue);
}

}  // namespace

BallLook BallPortrait::LookOf(int skin) {
    // The second remainder keeps n in 0..109 for zero and negative skins too, as the unsigned
    // indexing below needs. Skin 0 gives 109 like skin 110; skin 12 gives 11, thus palette 0,
    // Stripes and Laugh.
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
    // At 128 pixels: centre (64, 66), radius 55.04, outline 2.5, so the ball spans about 11 to 121
    // from top to bottom.
    const Ball ball({size / 2.0f, size / 2.0f + 2 * scale}, size * 0.43f, 2.5f * scale);
    DrawList list;
    list.SetSpace(DrawSpace::Screen);
    PaintBody(list, ball, look);
    PaintPattern(list, ball, look);
    list.FillEllipse(ball.At(-0.38f, -0.5f), Vector2{0.22f, 0.13f} * ball.radius,
                     Color::White().WithAlpha(0.45f));
    PaintFace(list, ball, look.face);
    return RasterRenderBackend::Picture(size, size, list);
}

}  // namespace bopli
