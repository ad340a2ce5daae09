/*
 * Paints the ball in layers around the local origin, back to front: shadow and body, pattern,
 * shading, hit flash, face, gesture and extras. BallArt::Draw derives a Body from the radius and
 * wraps the layers in one bounce and squash transform. The roll turns the pattern alone, so the
 * light and the face stay upright. Most sizes are fractions of body.r, which lets the drawing
 * scale with the radius.
 */
#include "game/render/BallArt.h"

#include <cmath>

#include "game/render/ArtStyle.h"

namespace bopli {

namespace {

constexpr int kBodySegments = 48;
constexpr Color kTearBlue = Color::Hex(0x7FD3FF);

// The ball's geometry: its radius inside the outline and the width of the face's strokes.
struct Body {
    float r;      // outer radius
    float inner;  // inside the ink rim
    float line;   // face strokes

    // Turns fractions of the radius into local units; it serves for offsets and for ellipse radii
    // alike.
    Vector2 At(float x, float y) const { return Vector2{x, y} * r; }
};

// A shape of the pattern, cut to the ball where it crosses the rim (the rim is nearly
// straight across a small shape).
void FillInside(DrawList& list, const Body& body, std::vector<Vector2> shape, Vector2 centre,
                float reach, Color color) {
    const float distance = centre.Length();
    // The rim is treated as its tangent line facing the shape. With r = 1 and inner = 0.975, a
    // star at (0.55, 0.55) lies 0.778 out and reaches 0.2, so it is cut at 0.978 > 0.975. The
    // second test avoids dividing by zero for a shape at the centre.
    if (distance + reach > body.inner && distance > 1e-4f)
        shape = art::ClipHalfPlane(shape, centre / distance, body.inner);
    list.FillPolygon(shape, color);
}

void DrawStripes(DrawList& list, const Body& body, Color color) {
    const auto disc = art::EllipsePoints({}, {body.inner, body.inner}, kBodySegments);
    const Vector2 across{0.5f, -0.87f};
    const float period = body.r * 0.5f;
    const float half = period * 0.22f;
    for (int k = -3; k <= 2; ++k) {
        // Centres run from -1.25r to 1.25r in steps of 0.5r, so the stripes lie evenly about the
        // middle with none on it.
        const float centre = (k + 0.5f) * period;
        auto band = art::ClipHalfPlane(disc, across, centre + half);
        // Negating both the normal and the offset keeps the other side of the line, which leaves a
        // band 2 * half wide, about 0.22r.
        band = art::ClipHalfPlane(band, -across, -(centre - half));
        list.FillPolygon(band, color);
    }
}

void DrawDots(DrawList& list, const Body& body, Color color) {
    const float period = body.r * 0.55f;
    const float dot = body.r * 0.11f;
    for (int row = -2; row <= 2; ++row) {
        // Odd rows, negative ones included, move left by half a period, which staggers the dots.
        const float shift = (row & 1) * period / 2;
        for (int column = -3; column <= 2; ++column) {
            const Vector2 c{(column + 0.5f) * period - shift, row * period};
            // A dot wholly beyond the rim is skipped; one that crosses it is cut by FillInside.
            if (c.Length() - dot >= body.inner)
                continue;
            FillInside(list, body, art::EllipsePoints(c, {dot, dot}, 16), c, dot, color);
        }
    }
}

void DrawStars(DrawList& list, const Body& body, Color color) {
    const struct {
        Vector2 at;
        float size;
    } stars[] = {{{0.55f, 0.55f}, 0.2f}, {{-0.72f, -0.2f}, 0.16f}, {{0.45f, -0.68f}, 0.14f}};
    for (const auto& star : stars) {
        const Vector2 c = body.At(star.at.x, star.at.y);
        const float size = star.size * body.r;
        FillInside(list, body, art::StarPoints(c, size, size * 0.45f), c, size, color);
    }
}

void DrawTwoTone(DrawList& list, const Body& body, Color color) {
    const float level = -0.45f * body.r;
    // Half the length of the chord at `level`. The root needs inner to be at least 0.45r.
    const float edge = std::sqrt(body.inner * body.inner - level * level);
    // The arc runs counter-clockwise through the bottom between the chord's ends. With r = 1 and
    // inner = 0.975 it goes from about 207.5 to 332.5 degrees.
    const float from = 180 + std::asin(-level / body.inner) * kRadToDeg;
    const float to = 540 - from;
    std::vector<Vector2> cap;
    for (int i = 0; i <= 24; ++i)
        cap.push_back(Polar(from + (to - from) * i / 24, body.inner));
    // The arc already holds both end points, so the loop leaves out 0 and 24.
    for (int i = 1; i < 24; ++i) {  // the wavy edge back from right to left
        const float x = edge - 2 * edge * i / 24;
        // Fades the wave from full height in the middle to nothing at the rim, so the edge meets
        // the arc without a step.
        const float fade = 1 - (x / edge) * (x / edge);
        cap.push_back({x, level - 0.05f * body.r * std::sin(6 * x / body.r) * fade});
    }
    list.FillPolygon(cap, color);
}

void DrawPattern(DrawList& list, const Body& body, const BallLook& look) {
    const Color color = look.accent.WithAlpha(0.9f);
    switch (look.pattern) {
        case BallPattern::Plain:
            return;
        case BallPattern::Stripes:
            return DrawStripes(list, body, color);
        case BallPattern::Dots:
            return DrawDots(list, body, color);
        case BallPattern::Stars:
            return DrawStars(list, body, color);
        case BallPattern::TwoTone:
            return DrawTwoTone(list, body, color);
    }
}

void DrawBody(DrawList& list, const Body& body, const BallLook& look, float roll) {
    list.FillCircle(art::kShadowOffset, body.r, art::kShadow);
    list.FillCircle({}, body.r, art::kInk);
    const auto disc = art::EllipsePoints({}, {body.inner, body.inner}, kBodySegments);
    // A negative amount lightens, so the first colour is the lit one and the second is slightly
    // darker than the body.
    art::FillLit(list, disc, art::Shade(look.body, -0.3f), art::Shade(look.body, 0.05f));

    // The rotation is popped before the shading; otherwise the light would turn with the rolling
    // ball.
    list.PushTransform(Affine2::TRS({}, roll, {1, 1}));
    DrawPattern(list, body, look);
    list.PopTransform();

    // Shading over body and pattern alike, then the shine.
    const Vector2 lit = art::kLight * body.inner;
    // Clear from a little on the lit side of the centre, then darkening to 30% opacity at the rim
    // opposite the light.
    art::FillGradient(list, disc, lit * 0.2f, Color{0, 0, 0, 0}, -lit, Color{0.1f, 0, 0.15f, 0.3f});
    art::Gloss(list, body.At(-0.36f, 0.46f), Vector2{0.22f, 0.13f} * body.r);
}

void DrawOpenEye(DrawList& list, const Body& body, Vector2 at, Vector2 gaze, bool wide) {
    const Vector2 white = body.At(wide ? 0.15f : 0.13f, wide ? 0.2f : 0.17f);
    const float rim = body.line * 0.7f;
    list.FillEllipse(at, white + Vector2{rim, rim}, art::kInk);
    list.FillEllipse(at, white, art::kWhite);
    const float pupilSize = body.r * (wide ? 0.075f : 0.085f);
    // The pupil's own shift comes on top of the one DrawFace gives the whole face: a gaze of x = 1
    // moves the face 0.09r and the pupil another 0.05r.
    const Vector2 pupil = at + Vector2{gaze.x * 0.05f, gaze.y * 0.07f} * body.r;
    list.FillCircle(pupil, pupilSize, art::kInk);
    list.FillCircle(pupil + body.At(-0.03f, 0.035f), body.r * 0.032f, art::kWhite);
    if (wide)
        list.FillCircle(pupil + body.At(0.03f, -0.03f), body.r * 0.018f, art::kWhite);
}

// `side` is -1 for the eye at negative x and 1 for the other; it mirrors the lopsided shapes and
// picks the eye that winks.
void DrawEye(DrawList& list, const Body& body, Vector2 at, float side, BallEyes eyes,
             Vector2 gaze) {
    const float width = body.line;
    switch (eyes) {
        case BallEyes::Open:
            return DrawOpenEye(list, body, at, gaze, false);
        case BallEyes::Wide:
            return DrawOpenEye(list, body, at, gaze, true);
        case BallEyes::Wink:
            // The eye at negative x stays open, while the other falls through to the closed arc of
            // Happy.
            if (side < 0)
                return DrawOpenEye(list, body, at, gaze, false);
            [[fallthrough]];
        case BallEyes::Happy:
            // From 20 degrees over 140 the arc passes the top and bows upwards; Blink starts at
            // 200 and bows downwards.
            list.StrokeArc(at - body.At(0, 0.07f), body.r * 0.13f, 20, 140, width, art::kInk,
                           LineCap::Round);
            return;
        case BallEyes::Blink:
            list.StrokeArc(at + body.At(0, 0.06f), body.r * 0.13f, 200, 140, width, art::kInk,
                           LineCap::Round);
            return;
        case BallEyes::Squint: {
            // Multiplying x by side mirrors the chevron, so in both eyes the tip points away from
            // the middle of the face.
            const Vector2 points[] = {at + body.At(-0.09f * side, 0.09f),
                                      at + body.At(0.08f * side, 0),
                                      at + body.At(-0.09f * side, -0.09f)};
            list.StrokePolyline(points, {.width = width, .color = art::kInk});
            return;
        }
        case BallEyes::Sad: {
            DrawOpenEye(list, body, at, gaze, false);
            // The brow's inner end is the higher one, 0.31r against 0.22r at the outer end, on
            // both sides.
            const Vector2 brow[] = {at + body.At(0.13f * side, 0.22f),
                                    at + body.At(-0.1f * side, 0.31f)};
            list.StrokePolyline(brow, {.width = width, .color = art::kInk});
            return;
        }
    }
}

// A mouth opened downwards from a flat top edge, with a tongue and, if asked, teeth.
void DrawOpenMouth(DrawList& list, const Body& body, Vector2 top, float size, bool teeth) {
    std::vector<Vector2> mouth;
    // The half circle runs from 180 through 270 to 360 degrees; closing the polygon supplies the
    // flat top edge.
    for (int i = 0; i <= 20; ++i)
        mouth.push_back(top + Polar(180 + 180.0f * i / 20, size * body.r));
    list.FillPolygon(mouth, art::kMouth);
    const float tongueDepth = size * 0.62f * body.r;
    list.FillEllipse(top - Vector2{0, tongueDepth}, Vector2{size * 0.42f, size * 0.24f} * body.r,
                     art::kTongue);
    if (teeth) {
        // With the normal pointing down, the cut keeps the part above the line: for a size of 0.28
        // the teeth are about 0.07r deep and follow the mouth's sides.
        const auto strip = art::ClipHalfPlane(mouth, {0, -1}, -(top.y - size * 0.26f * body.r));
        list.FillPolygon(strip, art::kWhite);
    }
    // Stroked last, so the ink covers the edges of the mouth, tongue and teeth.
    list.StrokePolyline(mouth, {.width = body.line * 0.8f, .color = art::kInk, .closed = true});
}

void DrawMouth(DrawList& list, const Body& body, Vector2 at, BallMouth mouth) {
    const float width = body.line;
    switch (mouth) {
        case BallMouth::Smile:
            list.StrokeArc(at + body.At(0, 0.12f), body.r * 0.2f, 215, 110, width, art::kInk,
                           LineCap::Round);
            return;
        case BallMouth::Grin:
            return DrawOpenMouth(list, body, at + body.At(0, 0.05f), 0.2f, false);
        case BallMouth::Laugh:
            return DrawOpenMouth(list, body, at + body.At(0, 0.07f), 0.28f, true);
        case BallMouth::Frown:
            list.StrokeArc(at - body.At(0, 0.14f), body.r * 0.17f, 40, 100, width, art::kInk,
                           LineCap::Round);
            return;
        case BallMouth::Ooh:
            list.FillEllipse(at, body.At(0.09f, 0.12f) + Vector2{width, width} * 0.7f, art::kInk);
            list.FillEllipse(at, body.At(0.09f, 0.12f), art::kMouth);
            return;
        case BallMouth::Wobble: {
            std::vector<Vector2> zigzag;
            // Seven points from -0.18r to 0.18r, alternating between 0.03r below and 0.04r above
            // the mouth's position.
            for (int i = 0; i <= 6; ++i)
                zigzag.push_back(at + body.At(-0.18f + 0.06f * i, (i % 2 ? 0.04f : -0.03f)));
            list.StrokePolyline(zigzag, {.width = width, .color = art::kInk});
            return;
        }
    }
}

void DrawFace(DrawList& list, const Body& body, const BallExpression& e) {
    const Vector2 shift = Vector2{e.gaze.x * 0.09f, e.gaze.y * 0.06f} * body.r;
    for (float side : {-1.0f, 1.0f}) {
        list.FillEllipse(shift + body.At(side * 0.5f, -0.1f), body.At(0.13f, 0.085f), art::kCheek);
        DrawEye(list, body, shift + body.At(side * 0.3f, 0.13f), side, e.eyes, e.gaze);
    }
    DrawMouth(list, body, shift + body.At(0, -0.2f), e.mouth);
}

void DrawHand(DrawList& list, const Body& body, Vector2 at, Color color) {
    art::Circle(list, at, body.r * 0.24f, color);
}

void DrawGesture(DrawList& list, const Body& body, const BallExpression& e, Color hand) {
    switch (e.gesture) {
        case BallGesture::None:
            return;
        case BallGesture::WaveRight:
        case BallGesture::WaveLeft: {
            const bool right = e.gesture == BallGesture::WaveRight;
            // The two waves mirror each other: a swing of 0 puts the hand at 30 or 150 degrees,
            // and 1 raises it to 55 or 125.
            const float angle = right ? 30 + 25 * e.gestureSwing : 150 - 25 * e.gestureSwing;
            const Vector2 at = Polar(angle, body.r * 1.1f);
            for (float k : {0.42f, 0.58f}) {  // motion marks on the far side of the hand
                list.StrokeArc(at, body.r * k, angle - 40, 80, body.line * 0.7f,
                               art::kInk.WithAlpha(0.4f), LineCap::Round);
            }
            DrawHand(list, body, at, hand);
            return;
        }
        case BallGesture::ThumbsUp: {
            const Vector2 at = body.At(1.08f, -0.3f + 0.3f * e.gestureSwing);
            const Vector2 thumb[] = {at, at + body.At(-0.02f, 0.42f)};
            // Drawn before the hand, which then hides the thumb's base.
            art::Tube(list, thumb, body.r * 0.17f, hand);
            DrawHand(list, body, at, hand);
            return;
        }
        case BallGesture::Cheer:
            for (float side : {-1.0f, 1.0f}) {
                // The two side factors on the swing cancel out, so both hands sway the same way
                // round: at swing 0 they are at 45 and 135 degrees, at 1 they are at 33 and 123.
                const float angle = 90 - side * (45 + 12 * e.gestureSwing * side);
                DrawHand(list, body, Polar(angle, body.r * 1.12f), hand);
            }
            return;
    }
}

void DrawExtras(DrawList& list, const Body& body, const BallExpression& e) {
    // A negative value means no heart. From 0 to 1 it rises by 0.5r, grows and fades, slowly at
    // first: halfway it still has an alpha of 0.75.
    if (e.heart >= 0) {
        const float t = e.heart;
        const auto heart =
            art::HeartPoints(body.At(-0.8f, 0.85f + 0.5f * t), body.r * (0.45f + 0.2f * t), 32);
        art::Shape(list, heart, art::kRed.WithAlpha(1 - t * t), false);
    }
    // As with the heart, a negative value hides the tear, and the progress from 0 to 1 both lowers
    // and fades it.
    if (e.tear >= 0) {
        const Vector2 at = body.At(-0.3f, -0.08f - 0.45f * e.tear);
        const float size = body.r * 0.07f;
        const Vector2 drop[] = {at + Vector2{0, size * 2.2f},
                                at + Vector2{-size, 0},
                                at + Vector2{-size * 0.7f, -size * 0.7f},
                                at + Vector2{0, -size},
                                at + Vector2{size * 0.7f, -size * 0.7f},
                                at + Vector2{size, 0}};
        list.FillPolygon(drop, kTearBlue.WithAlpha(1 - e.tear * e.tear));
    }
    if (e.sparkle >= 0) {
        for (int i = 0; i < 3; ++i) {
            // The twinkles are a third of a cycle apart, and the absolute value makes the cycle
            // repeat each time sparkle grows by 1. At 0 the sizes are 0, 0.87 and 0.87 of the full
            // one.
            const float phase = std::fabs(std::sin(kPi * (e.sparkle + i / 3.0f)));
            art::Sparkle(list, Polar(50.0f + 110 * i, body.r * 1.3f), body.r * 0.2f * phase,
                         art::kGoldLight);
        }
    }
}

}  // namespace

void BallArt::Draw(DrawList& list, const BallLook& look, float radius, float rollDegrees,
                   const BallExpression& expression) {
    // The ink disc has the full radius and the fill stops half an outline inside it: a radius of
    // 0.5 gives an inner radius of 0.475 and face strokes 0.045 wide.
    const Body body{radius, radius - art::kOutline / 2, radius * 0.09f};
    const float s = expression.squash;
    // The scale applies first, then the shift. Lowering the centre by the squash keeps the
    // underside in place: at s = 0.2 the half height is 0.8r and the centre drops 0.2r, so the
    // bottom remains at -r before any bounce.
    list.PushTransform(Affine2::Translation({0, (expression.bounce - s) * radius}) *
                       Affine2::Scale({1 + s, 1 - s}));
    DrawBody(list, body, look, rollDegrees);
    // Drawn between body and face, so the flash tints the ball while the features stay clear;
    // strengths above 1 are held at an alpha of 0.6.
    if (expression.flash > 0)
        list.FillCircle({}, body.inner, Color{1, 0.93f, 0.93f, 0.6f * Clamp01(expression.flash)});
    DrawFace(list, body, expression);
    DrawGesture(list, body, expression, art::Shade(look.body, 0.08f));
    DrawExtras(list, body, expression);
    list.PopTransform();
}

}  // namespace bopli
