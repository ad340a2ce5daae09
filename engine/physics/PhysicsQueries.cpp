// The query half of PhysicsWorld: ray and shape casts, overlap tests.
#include <box2d/b2_distance.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace bopli {

namespace {
// Zero, negative and NaN distances fail the comparison and give 0. An infinite distance becomes
// kMaxCastDistance, which keeps the end point of the cast finite.
float CastLength(float distance) {
    return distance > 0 ? std::min(distance, PhysicsWorld::kMaxCastDistance) : 0.0f;
}

// Calls visit(proxy) for each fixture proxy whose box overlaps box, until it returns false.
template <typename Visit>
void ForEachProxy(const b2World& world, const b2AABB& box, Visit visit) {
    struct Callback {
        const b2BroadPhase& broadPhase;
        Visit& visit;
        bool QueryCallback(int32 proxyId) {
            return visit(*static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId)));
        }
    } callback{world.GetContactManager().m_broadPhase, visit};
    callback.broadPhase.Query(&callback, box);
}

// The strict comparison keeps the first of two hits with equal fractions, so ties depend on the
// order in which Box2D visits the fixtures.
void KeepCloser(std::optional<RaycastHit2D>& best, const RaycastHit2D& hit) {
    if (!best || hit.fraction < best->fraction)
        best = hit;
}
}  // namespace

// Fixtures without a collider in their user data are refused, so callers can return
// ColliderOf(fixture) for an accepted one without testing it for null.
bool PhysicsWorld::Accepts(const b2Fixture& fixture, uint32_t layerMask) const {
    if (fixture.IsSensor() && !m_queriesHitTriggers)
        return false;
    const Collider2D* collider = ColliderOf(fixture);
    return collider && (layerMask & LayerBit(collider->gameObject().layer())) != 0;
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, uint32_t layerMask) const {
    b2Vec2 p = ToB2(point);
    // The broad phase takes a box, so the point is widened by b2_epsilon. Its boxes are larger
    // than the shapes, hence the exact TestPoint below. The search stops at the first match, which
    // need not be the nearest or topmost collider.
    b2AABB box{p - b2Vec2(b2_epsilon, b2_epsilon), p + b2Vec2(b2_epsilon, b2_epsilon)};
    Collider2D* found = nullptr;
    ForEachProxy(m_world, box, [&](const b2FixtureProxy& proxy) {
        if (Accepts(*proxy.fixture, layerMask) && proxy.fixture->TestPoint(p))
            found = ColliderOf(*proxy.fixture);
        return found == nullptr;
    });
    return found;
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) const {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::max(radius, 0.0f);
    // The centre is already stored in the shape in world space, so the circle's own transform must
    // stay the identity.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);
    Collider2D* found = nullptr;
    ForEachProxy(m_world, box, [&](const b2FixtureProxy& proxy) {
        const b2Fixture& fixture = *proxy.fixture;
        if (Accepts(fixture, layerMask) &&
            b2TestOverlap(fixture.GetShape(), proxy.childIndex, &circle, 0,
                          fixture.GetBody()->GetTransform(), identity))
            found = ColliderOf(fixture);
        return found == nullptr;
    });
    return found;
}

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                  uint32_t layerMask) const {
    Vector2 dir = direction.Normalized();
    if (dir == Vector2{})
        return {};
    // Box2D skips shapes that hold the start point.
    if (m_queriesStartInColliders) {
        // This runs before the length is checked, so a ray of length 0 still reports a collider
        // around its origin. OverlapPoint applies the same trigger and layer rules as the ray.
        if (Collider2D* inside = OverlapPoint(origin, layerMask))
            return RaycastHit2D{inside, origin, -dir, 0, 0};
    }
    const float length = CastLength(distance);
    if (length <= 0)
        return {};
    // Box2D reports hits in no fixed order; clipping the ray to each keeps the closest.
    struct Callback : b2RayCastCallback {
        const PhysicsWorld& world;
        uint32_t mask;
        float length;
        std::optional<RaycastHit2D> best;
        Callback(const PhysicsWorld& w, uint32_t m, float l) : world(w), mask(m), length(l) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            if (!world.Accepts(*fixture, mask))
                return -1;  // pass through
            // Returning the fraction cuts the ray at this hit, so farther fixtures drop out. With
            // a length of 10, a hit at fraction 0.4 is stored with distance 4 and only the first 4
            // units are searched from then on.
            KeepCloser(best, {ColliderOf(*fixture), ToVector2(point), ToVector2(normal),
                              fraction * length, fraction});
            return fraction;
        }
    } callback(*this, layerMask, length);
    m_world.RayCast(&callback, ToB2(origin), ToB2(origin + dir * length));
    return callback.best;
}

std::optional<RaycastHit2D> PhysicsWorld::CircleCast(Vector2 origin, float radius,
                                                     Vector2 direction, float distance,
                                                     uint32_t layerMask) const {
    // The circle's local centre stays at zero, so the start transform alone places it at the
    // origin of the cast.
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    return ShapeCast(circle, b2Transform(ToB2(origin), b2Rot(0)), direction, distance, layerMask);
}

std::optional<RaycastHit2D> PhysicsWorld::BoxCast(Vector2 origin, Vector2 size, float angle,
                                                  Vector2 direction, float distance,
                                                  uint32_t layerMask) const {
    b2PolygonShape box;
    // SetAsBox takes half extents. The lower bound keeps a zero or negative size from giving a
    // flat or inverted box: a size of (2, 0) becomes half extents of 1 and b2_linearSlop.
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
    return ShapeCast(box, b2Transform(ToB2(origin), b2Rot(angle * kDegToRad)), direction, distance,
                     layerMask);
}

std::optional<RaycastHit2D> PhysicsWorld::ShapeCast(const b2Shape& shape, const b2Transform& start,
                                                    Vector2 direction, float distance,
                                                    uint32_t layerMask) const {
    Vector2 dir = direction.Normalized();
    if (dir == Vector2{})
        return {};
    const float length = CastLength(distance);
    const b2Vec2 translation = ToB2(dir * length);
    // The shape moves without turning, so the union of its boxes at the start and at the end
    // encloses the whole path. For a diagonal cast it also encloses much that is off the path,
    // which the exact tests below reject.
    b2AABB swept, end;
    shape.ComputeAABB(&swept, start, 0);
    end.lowerBound = swept.lowerBound + translation;
    end.upperBound = swept.upperBound + translation;
    swept.Combine(end);

    std::optional<RaycastHit2D> best;
    // The visitor returns true on every path, because candidates arrive in no useful order and a
    // later one may be closer.
    ForEachProxy(m_world, swept, [&](const b2FixtureProxy& proxy) {
        const b2Fixture& fixture = *proxy.fixture;
        if (!Accepts(fixture, layerMask))
            return true;
        Collider2D* collider = ColliderOf(fixture);
        const b2Shape& target = *fixture.GetShape();
        const b2Transform& xf = fixture.GetBody()->GetTransform();
        // b2ShapeCast reports no hit for shapes that overlap at the start.
        if (b2TestOverlap(&target, proxy.childIndex, &shape, 0, xf, start)) {
            // An overlap at the start is never cast against. With the option off, such a collider
            // is ignored for the whole cast, even if the shape would leave it and meet it again.
            if (m_queriesStartInColliders)
                KeepCloser(best, {collider, ToVector2(start.p), -dir, 0, 0});
            return true;
        }
        // A cast of length 0 thus still reports overlaps at the start, but nothing else.
        if (length <= 0)
            return true;
        b2ShapeCastInput input;
        // The target is proxy A and stands still, while the cast shape is proxy B and moves. The
        // output normal therefore points from the target towards the cast shape.
        input.proxyA.Set(&target, proxy.childIndex);
        input.proxyB.Set(&shape, 0);
        input.transformA = xf;
        input.transformB = start;
        input.translationB = translation;
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &input))
            return true;
        // The point lies on the skin Box2D keeps around polygons; put it on the shape.
        float skin = std::max(input.proxyA.m_radius, b2_polygonRadius) -
                     (target.GetType() == b2Shape::e_circle ? input.proxyA.m_radius : 0.0f);
        Vector2 normal = ToVector2(output.normal);
        // For a polygon the skin is b2_polygonRadius - 0, so the point moves back by that radius.
        // For a circle of radius 0.5 it is 0.5 - 0.5 = 0, since a circle's radius is its real
        // surface. Lambda is the fraction of the translation, so lambda * length is the distance
        // travelled.
        KeepCloser(best, {collider, ToVector2(output.point) - normal * skin, normal,
                          output.lambda * length, output.lambda});
        return true;
    });
    return best;
}

}  // namespace bopli
