#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/Math.h"

namespace bopli {

class Collider2D;

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

inline Vector2 ToVector2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Bit of a layer in a layer mask; layers wrap into 0..31.
inline uint32_t LayerBit(int layer) {
    return 1u << (static_cast<unsigned>(layer) & 31u);
}

inline Collider2D* ColliderOf(const b2Fixture& fixture) {
    // Box2D 2.4.1 has no const accessor for the user data.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// World position and rotation (degrees) of an object, the pose a body takes.
struct Pose2D {
    Vector2 position;
    float rotation = 0;

    static Pose2D Of(const b2Body& body) {
        return {ToVector2(body.GetPosition()), body.GetAngle() * kRadToDeg};
    }
    bool operator==(const Pose2D&) const = default;
};

}  // namespace bopli
