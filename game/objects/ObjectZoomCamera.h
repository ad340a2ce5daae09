#pragma once

#include "engine/core/Component.h"

namespace bopli {

// A zone that zooms the camera to m_ratio while the ball is inside it and back to 1 when it
// leaves, each over m_time seconds.
class ObjectZoomCamera : public Component {
public:
    float m_ratio = 1.5f;
    float m_time = 2;

    void Fields(FieldVisitor& v) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace bopli
