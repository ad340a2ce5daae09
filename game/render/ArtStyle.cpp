/*
 * Builds point outlines and paints them into a DrawList in one shared look. The point functions
 * return new vectors and keep no state, so a painter can chain them: make an outline, round or
 * clip it, then fill it. Lit fills go through FillLit, which measures the outline along kLight and
 * hands the two ends to FillGradient, where each point gets its own colour. Shape, Ellipse and
 * Tube lay shadow, ink and colour from back to front, so the order of their calls decides what
 * stays visible.
 */
#include "game/render/ArtStyle.h"

#include <algorithm>
#include <cmath>

namespace bopli::art {

namespace {
constexpr int kEllipseSegments = 40;

// Projections of the outline's points on a direction: the lowest and the highest.
std::pair<float, float> Extent(std::span<const Vector2> outline, Vector2 direction) {
    // Start values beyond any drawing's coordinates, so the first point replaces both; an empty
    // outline returns them as they are, with low above high.
    float low = 1e30f, high = -1e30f;
    for (Vector2 p : outline) {
        const float d = Vector2::Dot(p, direction);
        low = std::min(low, d);
        high = std::max(high, d);
    }
    return {low, high};
}

std::vector<Vector2> Offset(std::span<const Vector2> outline, Vector2 by) {
    std::vector<Vector2> moved(outline.begin(), outline.end());
    for (Vector2& p : moved)
        p += by;
    return moved;
}
}  // namespace

// The target takes the colour's own alpha, so mixing leaves transparency alone. An amount of 0
// takes the white branch with weight 0 and changes nothing.
Color Shade(Color color, float amount) {
    return amount > 0 ? Color::Mix(color, {0, 0, 0, color.a}, amount)
                      : Color::Mix(color, {1, 1, 1, color.a}, -amount);
}

std::vector<Vector2> EllipsePoints(Vector2 centre, Vector2 radii, int count, float startDegrees) {
    std::vector<Vector2> points(count);
    for (int i = 0; i < count; ++i) {
        const float a = (startDegrees + 360.0f * i / count) * kDegToRad;
        points[i] = centre + Vector2{std::cos(a) * radii.x, std::sin(a) * radii.y};
    }
    return points;
}

std::vector<Vector2> RoundedRectPoints(Rect rect, float radius, int cornerSegments) {
    // Half the shorter side is the limit, or opposite corner arcs would cross: a 2 x 1 rect asked
    // for radius 0.8 gets 0.5.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    const Vector2 corners[] = {{rect.x + rect.width - radius, rect.y + radius},
                               {rect.x + rect.width - radius, rect.y + rect.height - radius},
                               {rect.x + radius, rect.y + rect.height - radius},
                               {rect.x + radius, rect.y + radius}};
    std::vector<Vector2> points;
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= cornerSegments; ++i) {
            // Corner 0 is the bottom right and sweeps from -90 to 0 degrees; each later corner
            // starts 90 further on, matching the order of the corners array. Both arc ends are
            // included, so six segments give 28 points.
            const float a = (-90.0f + 90.0f * c + 90.0f * i / cornerSegments) * kDegToRad;
            points.push_back(corners[c] + Vector2{std::cos(a), std::sin(a)} * radius);
        }
    }
    return points;
}

std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner, int tips,
                                float rotationDegrees) {
    std::vector<Vector2> points(tips * 2);
    for (int i = 0; i < tips * 2; ++i) {
        // Half a tip's angle per step puts outer points at even indices and inner ones at odd:
        // five tips step by 36 degrees from straight up.
        const float a = (90.0f + rotationDegrees) * kDegToRad + i * kPi / tips;
        const float r = i % 2 == 0 ? outer : inner;
        points[i] = centre + Vector2{std::cos(a), std::sin(a)} * r;
    }
    return points;
}

std::vector<Vector2> RoundCorners(std::span<const Vector2> outline, float radius, int segments) {
    const std::size_t n = outline.size();
    std::vector<Vector2> points;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 p = outline[i];
        const Vector2 toPrevious = outline[(i + n - 1) % n] - p;
        const Vector2 toNext = outline[(i + 1) % n] - p;
        const float before = toPrevious.Length(), after = toNext.Length();
        // A repeated point has no edge direction and would divide by zero below, so it is passed
        // through unrounded.
        if (before < 1e-6f || after < 1e-6f) {
            points.push_back(p);
            continue;
        }
        const Vector2 u = toPrevious / before, v = toNext / after;
        // Half the angle between the two edges. The clamp keeps acos in its domain and the half
        // angle above 0, so the divisions by its tangent and sine stay finite.
        const float half = std::acos(std::clamp(Vector2::Dot(u, v), -0.9999f, 0.9999f)) / 2;
        // The arc touches both edges `reach` from the corner; its centre is on the bisector.
        const float reach = std::min(radius / std::tan(half), 0.5f * std::min(before, after));
        // The radius is recomputed because reach may have been cut to half the shorter edge, which
        // keeps neighbouring arcs apart: on a unit square, radius 1 becomes reach 0.5 and radius
        // 0.5.
        const float r = reach * std::tan(half);
        const Vector2 centre = p + (u + v).Normalized() * (r / std::sin(half));
        const Vector2 from = p + u * reach - centre, to = p + v * reach - centre;
        const float start = std::atan2(from.y, from.x);
        float sweep = std::atan2(to.y, to.x) - start;
        // Takes the short way round: from 170 to -100 degrees the raw sweep is -270, which becomes
        // 90.
        if (sweep > kPi)
            sweep -= 2 * kPi;
        if (sweep < -kPi)
            sweep += 2 * kPi;
        for (int k = 0; k <= segments; ++k) {
            const float a = start + sweep * k / segments;
            points.push_back(centre + Vector2{std::cos(a), std::sin(a)} * r);
        }
    }
    return points;
}

std::vector<Vector2> HeartPoints(Vector2 centre, float size, int count) {
    // The classic heart curve, 32 units wide before scaling.
    std::vector<Vector2> points(count);
    const float scale = size / 32.0f;
    for (int i = 0; i < count; ++i) {
        const float t = 2 * kPi * i / count;
        const float s = std::sin(t);
        const float x = 16 * s * s * s;
        const float y =
            13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The raw curve's lower tip is at y = -17 (t = pi); the 1.5 lifts it to -15.5 so the heart
        // sits better around the centre.
        points[i] = centre + Vector2{x, y + 1.5f} * scale;
    }
    std::reverse(points.begin(), points.end());  // counter-clockwise
    return points;
}

std::vector<Vector2> ClipHalfPlane(std::span<const Vector2> outline, Vector2 normal, float offset) {
    std::vector<Vector2> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        const float da = Vector2::Dot(a, normal) - offset;
        const float db = Vector2::Dot(b, normal) - offset;
        if (da <= 0)
            kept.push_back(a);
        // An edge that changes sides adds its crossing point: with da = -1 and db = 3 it lies 0.25
        // of the way from a to b. An outline wholly outside comes back empty.
        if ((da < 0) != (db < 0) && da != db)
            kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

void FillGradient(DrawList& list, std::span<const Vector2> outline, Vector2 a, Color from,
                  Vector2 b, Color to) {
    const Vector2 axis = b - a;
    const float length = axis.LengthSquared();
    std::vector<Color> colors;
    colors.reserve(outline.size());
    for (Vector2 p : outline) {
        // The point's position along the axis from a to b, held at the end colours beyond them. If
        // a and b coincide, every point takes `from` instead of dividing by zero.
        const float t = length > 1e-12f ? Clamp01(Vector2::Dot(p - a, axis) / length) : 0;
        colors.push_back(Color::Mix(from, to, t));
    }
    list.FillPolygon(outline, colors);
}

void FillLit(DrawList& list, std::span<const Vector2> outline, Color lit, Color dark) {
    const auto [low, high] = Extent(outline, kLight);
    // Since kLight has unit length, kLight * high projects back to exactly high, so the gradient
    // ends touch the outline's extremes.
    FillGradient(list, outline, kLight * high, lit, kLight * low, dark);
}

void Outline(DrawList& list, std::span<const Vector2> outline, float width) {
    list.StrokePolyline(outline, {.width = width, .color = kInk, .closed = true});
}

void Shape(DrawList& list, std::span<const Vector2> outline, Color fill, bool shadow) {
    if (shadow)
        list.FillPolygon(Offset(outline, kShadowOffset), kShadow);
    FillLit(list, outline, Shade(fill, -0.3f), Shade(fill, 0.18f));
    Outline(list, outline);
}

void Ellipse(DrawList& list, Vector2 centre, Vector2 radii, Color fill, bool shadow) {
    const Vector2 rim{kOutline / 2, kOutline / 2};
    if (shadow)
        list.FillEllipse(centre + kShadowOffset, radii + rim, kShadow);
    list.FillEllipse(centre, radii + rim, kInk);
    // The fill stops half an outline short of the radii and the ink ends half beyond: a radius of
    // 0.3 gives ink to 0.325 and fill to 0.275.
    const auto inner = EllipsePoints(centre, radii - rim, kEllipseSegments);
    FillLit(list, inner, Shade(fill, -0.3f), Shade(fill, 0.18f));
}

void Tube(DrawList& list, std::span<const Vector2> points, float width, Color color, bool closed) {
    list.StrokePolyline(points, {.width = width + kOutline, .color = kInk, .closed = closed});
    // The narrower stroke leaves kOutline of ink on either side: width 0.2 means 0.25 of ink under
    // 0.15 of colour.
    list.StrokePolyline(points, {.width = width - kOutline, .color = color, .closed = closed});
}

void Gloss(DrawList& list, Vector2 centre, Vector2 radii, float alpha) {
    list.FillEllipse(centre, radii, kWhite.WithAlpha(alpha));
    list.FillCircle(centre + Vector2{radii.x * 1.2f, -radii.y * 0.6f},
                    std::min(radii.x, radii.y) * 0.35f, kWhite.WithAlpha(alpha));
}

void GroundShadow(DrawList& list, Vector2 centre, Vector2 radii) {
    // Stacked ellipses fake a blur: the middle lies under three layers, the edge under one.
    for (float k : {1.0f, 0.75f, 0.5f})
        list.FillEllipse(centre, radii * k, kShadow.WithAlpha(kShadow.a * 0.6f));
}

void Sparkle(DrawList& list, Vector2 centre, float size, Color color) {
    const auto points = StarPoints(centre, size, size * 0.28f, 4);
    list.FillPolygon(points, color);
}

}  // namespace bopli::art
