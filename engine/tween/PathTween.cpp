/*
 * Moves a position along a path at even speed. Capture builds the points from the current position
 * and measures the path into a table of running lengths. PointAt looks a distance up in that table
 * to find the curve parameter, and CurvePoint turns the parameter into a position. Apply therefore
 * needs Capture to have run first.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bopli {

namespace {
constexpr int kCurveSamplesPerSegment = 64;

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}
}  // namespace

PathTween::PathTween(Getter get, Setter set, std::vector<Vector3> waypoints, float duration,
                     PathType type)
    : TweenCore(duration),
      m_get(std::move(get)),
      m_set(std::move(set)),
      m_waypoints(std::move(waypoints)),
      m_type(type),
      m_samplesPerSegment(type == PathType::Linear ? 1 : kCurveSamplesPerSegment) {}

void PathTween::Release() {
    TweenCore::Release();
    m_get = nullptr;
    m_set = nullptr;
}

void PathTween::Capture() {
    const Vector3 start = m_get();
    m_points.clear();
    m_points.reserve(m_waypoints.size() + 1);
    m_points.push_back(start);
    for (Vector3 w : m_waypoints)
        m_points.push_back(m_relative ? start + w : w);

    // A straight segment needs one sample, as its chord is its exact length. A curve with 3
    // segments gets 192 samples and 193 lengths, the first being 0.
    const int samples = Segments() * m_samplesPerSegment;
    m_lengths.assign(static_cast<std::size_t>(samples) + 1, 0.0f);
    Vector3 previous = start;
    for (int i = 1; i <= samples; ++i) {
        const Vector3 p = CurvePoint(static_cast<float>(i) / m_samplesPerSegment);
        m_lengths[i] = m_lengths[i - 1] + (p - previous).Length();
        previous = p;
    }
}

Vector3 PathTween::CurvePoint(float u) const {
    const int last = Segments() - 1;
    // The clamp lets the very end of the path work: with 3 segments, u = 3 becomes segment 2 with
    // t = 1, which returns its end point.
    const int segment = std::clamp(static_cast<int>(std::floor(u)), 0, last);
    const float t = u - segment;
    const Vector3 p1 = m_points[segment];
    const Vector3 p2 = m_points[segment + 1];
    if (t >= 1)
        return p2;
    if (m_type == PathType::Linear)
        return Lerp(p1, p2, t);
    // The first and last segments lack an outer neighbour, so the path's own end point is used
    // twice.
    const Vector3 p0 = m_points[std::max(segment - 1, 0)];
    const Vector3 p3 = m_points[std::min(segment + 2, last + 1)];
    return CatmullRom(p0, p1, p2, p3, t);
}

Vector3 PathTween::PointAt(float progress) const {
    const float total = m_lengths.back();
    if (total <= 0)
        return m_points.back();
    const float s = Clamp01(progress) * total;
    // The sample span holding arc length s, then the parameter inside it.
    const auto above = std::upper_bound(m_lengths.begin(), m_lengths.end(), s);
    // For linear lengths 0, 3, 4 and progress 0.5, s is 2: the span is 0, f is 2/3 and so is the
    // curve parameter. At the full length the search runs off the table, and the clamp selects the
    // last span.
    const int i = std::clamp(static_cast<int>(above - m_lengths.begin()) - 1, 0,
                             static_cast<int>(m_lengths.size()) - 2);
    const float span = m_lengths[i + 1] - m_lengths[i];
    const float f = span > 0 ? std::min((s - m_lengths[i]) / span, 1.0f) : 1.0f;
    return CurvePoint((i + f) / m_samplesPerSegment);
}

void PathTween::Apply(float eased, int increments) {
    // Without waypoints there is no segment to evaluate, and the setter is not called.
    if (Segments() < 1)
        return;
    Vector3 p = PointAt(eased);
    if (increments != 0)
        p += (m_points.back() - m_points.front()) * static_cast<float>(increments);
    m_set(p);
}

}  // namespace bopli
