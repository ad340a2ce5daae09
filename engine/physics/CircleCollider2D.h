#pragma once

#include "engine/physics/Collider2D.h"

namespace bopli {

// A circle around the offset; its radius grows with the larger axis of the object's scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);

    void Fields(FieldVisitor& v) override;

protected:
    void BuildShapes(ShapeBuilder& builder) override;

private:
    float m_radius = 0.5f;
};

}  // namespace bopli
