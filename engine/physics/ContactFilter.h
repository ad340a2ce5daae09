#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>

#include "engine/physics/PhysicsMath.h"

namespace bopli {

// Decides which fixtures may make contacts, in place of Box2D's own filter:
// - by a symmetric 32x32 layer matrix (Box2D's filter has only 16 category bits), with
//   each fixture's layer index kept in its categoryBits;
// - a one-sided edge only meets what lies on its solid side. Edge colliders lay two such
//   edges per segment, one each way, so that they are solid from both sides while a body
//   makes a contact with only one of them. Box2D asks again whenever a body moves on, so
//   a body that gets around the end of an edge meets the other one.
class ContactFilter : public b2ContactFilter {
public:
    ContactFilter() { m_masks.fill(~0u); }

    void SetLayerCollision(int a, int b, bool collide) {
        Assign(a, b, collide);
        Assign(b, a, collide);
    }
    bool LayersCollide(int a, int b) const { return (m_masks[a & 31] & LayerBit(b)) != 0; }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return LayersCollide(a->GetFilterData().categoryBits, b->GetFilterData().categoryBits) &&
               Faces(*a, *b) && Faces(*b, *a);
    }

private:
    void Assign(int row, int column, bool collide) {
        uint32_t& mask = m_masks[row & 31];
        mask = collide ? mask | LayerBit(column) : mask & ~LayerBit(column);
    }

    static bool Faces(const b2Fixture& edge, const b2Fixture& other) {
        const b2Shape* shape = edge.GetShape();
        if (shape->GetType() != b2Shape::e_edge || edge.IsSensor() || other.IsSensor())
            return true;
        const auto* e = static_cast<const b2EdgeShape*>(shape);
        if (!e->m_oneSided)
            return true;
        const b2Transform& xf = edge.GetBody()->GetTransform();
        b2Vec2 v1 = b2Mul(xf, e->m_vertex1), v2 = b2Mul(xf, e->m_vertex2);
        b2Vec2 solid(v2.y - v1.y, v1.x - v2.x);  // Box2D's one-sided edges collide on the right
        return b2Dot(solid, other.GetAABB(0).GetCenter() - v1) >= 0;
    }

    std::array<uint32_t, 32> m_masks;
};

}  // namespace bopli
