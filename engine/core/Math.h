/*
 * Plain value types for 2D and 3D float vectors, with angle and interpolation helpers beside them.
 * The compound operators are built on the plain ones, so the arithmetic for each is written once.
 * Functions here take and return angles in degrees, and Polar converts to radians for the
 * trigonometric calls.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace bopli {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares the floats exactly, without a tolerance, so two results computed by different
    // routes may differ.
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float LengthSquared() const { return x * x + y * y; }
    // A length of 1e-6 or less gives the zero vector instead of a division by almost nothing, so
    // the result is not always of unit length. (3, 4) has length 5 and gives (0.6, 0.8).
    Vector2 Normalized() const {
        float l = Length();
        return l > 1e-6f ? *this / l : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
};

// The point at an angle (degrees, counter-clockwise from +x) and a distance from the origin.
inline Vector2 Polar(float degrees, float length) {
    const float a = degrees * kDegToRad;
    return {std::cos(a) * length, std::sin(a) * length};
}

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: implicit like a 2D point

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

template <typename T>
constexpr T Lerp(T a, T b, float t) {
    // t is not limited to 0..1: Lerp(10, 20, 0.25) is 12.5, while t = 1.5 runs on to 25.
    return a + (b - a) * t;
}

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Difference b - a of two angles in degrees, wrapped to [-180, 180).
inline float DeltaAngle(float a, float b) {
    // fmod keeps the sign of b - a and leaves d between -360 and 360, so one correction is enough.
    // From 350 to 10, d is -340 and becomes 20; a difference of exactly 180 becomes -180.
    float d = std::fmod(b - a, 360.0f);
    if (d >= 180.0f)
        d -= 360.0f;
    if (d < -180.0f)
        d += 360.0f;
    return d;
}

}  // namespace bopli
