#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace bopli {

// 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty). Columns (a, b) and (c, d) are
// the images of the x and y axes.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale, then rotate (degrees, counter-clockwise), then translate.
    static Affine2 TRS(Vector2 position, float degrees, Vector2 scale) {
        const float r = degrees * kDegToRad;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    static Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }

    // This map applied after o.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // The mean length a unit becomes (area scale), for sizes that do not follow the axes.
    float UniformScale() const { return std::sqrt(std::fabs(Determinant())); }

    // The inverse map; a singular map inverts to the zero map.
    Affine2 Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f)
            return {0, 0, 0, 0, 0, 0};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace bopli
