#pragma once

#include "engine/physics/Collider2D.h"

namespace bopli {

// A rectangle centred on the offset, scaled with the object.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);

    void Fields(FieldVisitor& v) override;

protected:
    void BuildShapes(ShapeBuilder& builder) override;

private:
    Vector2 m_size{1, 1};
};

}  // namespace bopli
