/*
 * Builds the collider-to-body map by multiplying local transforms from the collider up to just
 * below the body object, then applying the body's scale.
 */
#include "engine/physics/ShapeFrame.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace bopli {

namespace {
// The product applies o first, then m.
ShapeFrame operator*(const ShapeFrame& m, const ShapeFrame& o) {
    return {m.a * o.a + m.c * o.b, m.b * o.a + m.d * o.b,          m.a * o.c + m.c * o.d,
            m.b * o.c + m.d * o.d, m.a * o.tx + m.c * o.ty + m.tx, m.b * o.tx + m.d * o.ty + m.ty};
}

ShapeFrame Local(const Transform& t) {
    float r = t.localRotation() * kDegToRad;
    float cs = r != 0 ? std::cos(r) : 1.0f, sn = r != 0 ? std::sin(r) : 0.0f;
    Vector3 s = t.localScale(), p = t.localPosition();
    // Scales, then rotates, then translates: at 90 degrees with scale (2, 1), the x axis maps to
    // (0, 2).
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}
}  // namespace

ShapeFrame ShapeFrame::Of(const Transform& collider, const Transform& bodyObject,
                          Vector2 bodyScale) {
    // The body object's position and rotation are left out because the Box2D body already carries
    // them.
    ShapeFrame frame{bodyScale.x, 0, 0, bodyScale.y, 0, 0};
    if (&collider == &bodyObject)
        return frame;
    ShapeFrame chain;
    for (const Transform* t = &collider; t && t != &bodyObject; t = t->parent())
        chain = Local(*t) * chain;
    return frame * chain;
}

float ShapeFrame::RadiusScale() const {
    // Column lengths ignore rotation and mirroring: scale (2, -3) gives 3.
    return std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d));
}

}  // namespace bopli
