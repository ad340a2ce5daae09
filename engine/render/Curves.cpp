#include "engine/render/Curves.h"

#include <algorithm>
#include <cmath>

namespace bopli {

namespace {
constexpr float kTolerancePixels = 0.25f;
constexpr int kMaxSegments = 512;
}  // namespace

int ArcSegments(float pixelRadius, float sweepRadians) {
    const float sweep = std::fabs(sweepRadians);
    const int minimum = std::max(2, static_cast<int>(std::ceil(sweep / (2 * kPi) * 12)));
    if (pixelRadius <= kTolerancePixels)
        return minimum;
    const float step = 2 * std::acos(1 - kTolerancePixels / pixelRadius);
    const int segments = static_cast<int>(std::ceil(sweep / step));
    return std::clamp(segments, minimum, kMaxSegments);
}

void AppendArc(std::vector<Vector2>& out, const Affine2& transform, Vector2 center, Vector2 radii,
               float startRadians, float sweepRadians, int segments) {
    // Rotates a unit vector step by step instead of calling sin and cos per point.
    const float step = sweepRadians / static_cast<float>(segments);
    const float cs = std::cos(step), sn = std::sin(step);
    float x = std::cos(startRadians), y = std::sin(startRadians);
    for (int i = 0; i < segments; ++i) {
        out.push_back(transform.Apply({center.x + x * radii.x, center.y + y * radii.y}));
        const float nx = x * cs - y * sn;
        y = x * sn + y * cs;
        x = nx;
    }
    // The end exactly, without the steps' drift: arcs that meet there join without a kink.
    const float end = startRadians + sweepRadians;
    out.push_back(
        transform.Apply({center.x + std::cos(end) * radii.x, center.y + std::sin(end) * radii.y}));
}

}  // namespace bopli
