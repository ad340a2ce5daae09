#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace bopli {

// The shape of a path between its waypoints: straight segments or a Catmull-Rom curve.
enum class PathType { Linear, CatmullRom };

// Moves a position from where it is when the tween starts through waypoints, at constant speed
// along the path (the progress is a share of the path's length).
class PathTween : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    PathTween(Getter get, Setter set, std::vector<Vector3> waypoints, float duration,
              PathType type);

    void Release() override;

protected:
    void Capture() override;
    void Apply(float eased, int increments) override;

private:
    int Segments() const { return static_cast<int>(m_points.size()) - 1; }
    // The point at curve parameter u: segment floor(u), fraction u - floor(u).
    Vector3 CurvePoint(float u) const;
    Vector3 PointAt(float progress) const;

    Getter m_get;
    Setter m_set;
    std::vector<Vector3> m_waypoints;
    PathType m_type;
    std::vector<Vector3> m_points;  // the start, then the waypoints
    std::vector<float> m_lengths;   // path length up to each sample, the samples spread evenly
                                    // in the curve parameter
    int m_samplesPerSegment;
};

}  // namespace bopli
