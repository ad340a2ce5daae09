/*
 * Draws a sprite or a plain rectangle, whole or in part. Populate picks the way: a full picture is
 * drawn directly, a horizontal or vertical fill draws the whole picture under a clip, and a radial
 * fill builds a polygon. That polygon comes from casting rays from the centre to the box's
 * outline, and for a sprite its points are also mapped to texture coordinates. The frame has y
 * down, so up is negative.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bopli::ui {

namespace {

// Where a ray from the centre of a box with half extents (hx, hy) and rounded corners leaves
// it, relative to the centre; direction is a unit vector.
Vector2 BoxBoundary(Vector2 direction, float hx, float hy, float radius) {
    // Keeps a ray along an axis from dividing by zero: straight up, the x term becomes huge and
    // the y term decides.
    constexpr float kTiny = 1e-6f;
    const float t = std::min(hx / std::max(std::fabs(direction.x), kTiny),
                             hy / std::max(std::fabs(direction.y), kTiny));
    const Vector2 edge = direction * t;
    const Vector2 corner{hx - radius, hy - radius};
    // The ray leaves through a straight edge unless its exit lies beyond the corner's centre on
    // both axes.
    if (radius <= 0 || std::fabs(edge.x) <= corner.x || std::fabs(edge.y) <= corner.y)
        return edge;
    // On the corner's arc: |t d - k| = radius, the far root.
    const Vector2 k{std::copysign(corner.x, direction.x), std::copysign(corner.y, direction.y)};
    // Squaring gives t * t - 2 * b * t + c = 0, with the far root b + sqrt(b * b - c). With half
    // extents and radius all 10, k is (0, 0), b is 0 and c is -100, so t is 10, a circle. The max
    // guards the root against rounding below zero.
    const float b = Vector2::Dot(direction, k);
    const float c = k.LengthSquared() - radius * radius;
    return direction * (b + std::sqrt(std::max(0.0f, b * b - c)));
}

// The filled part of a radial fill: the centre, then the outline from the top round to the
// share filled (clockwise on screen, or counter-clockwise).
std::vector<Vector2> RadialOutline(const Rect& r, float radius, float amount, bool clockwise) {
    constexpr int kArcSteps = 64;  // a full turn's samples of rounded corners
    const float hx = r.width / 2, hy = r.height / 2;
    // A radius above half the shorter side would make opposite corners overlap.
    radius = std::clamp(radius, 0.0f, std::min(hx, hy));
    const float end = 2 * kPi * amount;

    // Where the outline turns: corners, or where the straight edges meet the arcs.
    std::vector<float> angles{0, end};
    std::vector<float> turns;
    if (radius > 0)
        turns = {std::atan2(hx - radius, hy), std::atan2(hx, hy - radius)};
    else
        turns = {std::atan2(hx, hy)};
    for (float a : turns) {
        // One angle in the first quadrant is mirrored into the other three: a square's 45 degrees
        // gives 135, 225 and 315 as well.
        for (float quadrant : {a, kPi - a, kPi + a, 2 * kPi - a})
            angles.push_back(quadrant);
    }
    if (radius > 0) {
        for (int k = 1; k < kArcSteps; ++k)
            angles.push_back(2 * kPi * k / kArcSteps);
    }
    // A quarter fill of a square keeps 0, 45 and 90 degrees, giving the centre, the top middle,
    // the corner and the right middle.
    std::erase_if(angles, [end](float a) { return a < 0 || a > end; });
    std::sort(angles.begin(), angles.end());
    // Angles can coincide: with hx equal to the radius, atan2(0, hy) is 0, the same as the start.
    // Repeats would put the same point in the outline twice.
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());

    const Vector2 center{r.x + hx, r.y + hy};
    // Only x is mirrored for the other direction; the angles themselves still rise from the top.
    const float side = clockwise ? 1.0f : -1.0f;
    std::vector<Vector2> points{center};
    for (float a : angles) {
        const Vector2 direction{side * std::sin(a), -std::cos(a)};  // y down: 0 is up
        points.push_back(center + BoxBoundary(direction, hx, hy, radius));
    }
    return points;
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite)
        rectTransform().sizeDelta = {sprite->rect.width, sprite->rect.height};
}

Rect Image::ContentRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0)
        return rect;
    // The smaller ratio fits both sides: a 100x50 sprite in a 200x200 rect scales by 2 to 200x100,
    // 50 units from the top.
    const float scale =
        std::min(rect.width / sprite->rect.width, rect.height / sprite->rect.height);
    const float w = sprite->rect.width * scale, h = sprite->rect.height * scale;
    return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

void Image::Populate(DrawList& list, const Rect& frameRect) {
    const Color color = drawColor();
    const float amount = Clamp01(fillAmount);
    if (color.a <= 0 || amount <= 0)
        return;
    const Rect rect = ContentRect(frameRect);
    if (amount >= 1) {
        DrawWhole(list, rect, color);
        return;
    }
    switch (fillMethod) {
        case FillMethod::Horizontal:
            list.PushClipRect({rect.x, rect.y, rect.width * amount, rect.height});
            break;
        case FillMethod::Vertical:
            // With y down the bottom part starts lower: a quarter of a height of 80 begins 60 down
            // and is 20 high.
            list.PushClipRect(
                {rect.x, rect.y + rect.height * (1 - amount), rect.width, rect.height * amount});
            break;
        case FillMethod::Radial360:
            // Returns without reaching PopClipRect below, as this case pushed no clip.
            DrawRadial(list, rect, color);
            return;
    }
    DrawWhole(list, rect, color);
    list.PopClipRect();
}

void Image::DrawWhole(DrawList& list, const Rect& rect, Color color) const {
    if (sprite)
        list.DrawImage(sprite->image, sprite->rect, rect, color);
    else if (cornerRadius > 0)
        list.FillRoundedRect(rect, cornerRadius, color);
    else
        list.FillRect(rect, color);
}

void Image::DrawRadial(DrawList& list, const Rect& rect, Color color) const {
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const std::vector<Vector2> points =
        RadialOutline(rect, sprite ? 0 : cornerRadius, Clamp01(fillAmount), fillClockwise);
    if (!sprite) {
        list.FillPolygon(points, color);
        return;
    }
    // The image's size divides the texture coordinates, so it must be above zero.
    if (!sprite->image || sprite->image->width <= 0 || sprite->image->height <= 0)
        return;
    const Rect& source = sprite->rect;
    const float iw = static_cast<float>(sprite->image->width);
    const float ih = static_cast<float>(sprite->image->height);
    std::vector<Vector2> uvs;
    for (Vector2 p : points) {
        // A point's share of the rect picks the same share of the sprite's source: halfway across
        // a source at x 64, 32 wide, in an image 128 wide, is (64 + 16) / 128 = 0.625.
        const float fx = (p.x - rect.x) / rect.width, fy = (p.y - rect.y) / rect.height;
        uvs.push_back({(source.x + fx * source.width) / iw, (source.y + fy * source.height) / ih});
    }
    list.DrawImagePolygon(sprite->image, points, uvs, color);
}

}  // namespace bopli::ui
