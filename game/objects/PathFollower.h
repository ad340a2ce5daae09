#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace bopli {

class FieldVisitor;
class Transform;

// The path of a path mover: from its first point along straight segments through the others,
// m_moveTime seconds per pass at even speed, forwards and back forever. Without points the
// mover stays where it was put; with one it stands on it.
class PathFollower {
public:
    std::vector<Vector3> m_path;  // world points
    float m_moveTime = 4;

    const std::vector<Vector3>& GetPath() const { return m_path; }
    // Replaces point `index`; an index outside the path changes nothing.
    void UpdatePath(Vector3 value, int index);

protected:
    void PathFields(FieldVisitor& v);
    void StartPath(Transform& mover);
    void StopPath() { m_pathTween.Kill(); }

private:
    Tween m_pathTween;
};

}  // namespace bopli
