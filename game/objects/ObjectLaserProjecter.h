#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

namespace bopli {

class LineRenderer;

// A laser: every frame its beam leaves along the projector's up direction, reflects on
// mirrors (up to 11 rays in all) and ends at the first other surface, at a receiver (which it
// tells it was reached) or MAX_DISTANCE into the open.
class ObjectLaserProjecter : public Component {
public:
    static constexpr float MAX_DISTANCE = 1000;
    static constexpr int kMaxCasts = 11;
    static constexpr float kStartOffset = 0.1f;  // each ray starts this far along its direction

    Color m_color = Color::Hex(0xFF3355);
    float m_size = 0.1f;
    LayerMask m_layer;                       // what the beam can hit
    LineRenderer* m_lineRenderer = nullptr;  // the beam, in world space

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // The beam's points from startPos, in order; also given to the line.
    std::vector<Vector2> CalculateLaserLine(Vector2 startPos, Vector2 direction);
};

}  // namespace bopli
