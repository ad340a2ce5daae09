#pragma once

#include "engine/core/Math.h"

namespace bopli {

class Collider2D;
class GameObject;
class Scene;
class Transform;

// Where a rider lives when it rides nothing: the parent it had when it started and its local
// scale then.
struct RiderHome {
    Transform* parent = nullptr;
    Vector3 m_scale = Vector3::One();

    // Stores the rider's current parent and local scale.
    void Store(const Transform& rider);
    // The home parent again, keeping the world position; the stored local scale; the body
    // interpolated again.
    void Restore(Transform& rider) const;
};

// A body that can ride moving carriers: the ball (Player), a pushable box, the follower
// monster. A carrier finds it with GetComponent<IRider>() on the collider's object.
class IRider {
public:
    virtual ~IRider() = default;

    virtual const RiderHome& home() const = 0;
    // Leaves whatever carries it (RiderHome::Restore), plus what the rider adds to that.
    virtual void Reset() = 0;
};

// The carriers' side of riding.
namespace Riding {

// The rider on the collider's object, if it rides nothing (its parent is its home parent),
// becomes the carrier's child, keeping its world pose, with its body's interpolation off. A
// rider that already rides something, this carrier included, stays. Returns whether the
// carrier took one.
bool Take(const Collider2D& collider, Transform& carrier);

// The rider on the collider's object is Reset() if its parent is this carrier; returns
// whether it was.
bool Release(const Collider2D& collider, const Transform& carrier);

// The rider on the collider's object goes back to its home parent, keeping its world pose,
// with its body interpolated again; nothing else of its Reset(). Returns whether it has one.
bool SendHome(const Collider2D& collider);

// The ball's rider part: the IRider on the object tagged "Player", or none.
IRider* BallRider(const Scene& scene);

}  // namespace Riding

}  // namespace bopli
