#pragma once

#include <box2d/box2d.h>

#include <unordered_set>

namespace bopli {

class PlatformEffector2D;

// The pre-solve side of the platform effectors: disables the contacts that pass through a
// one-way platform, from the step they begin until they end.
class OneWayPlatforms {
public:
    void Add() { ++m_live; }
    void Remove() { --m_live; }

    void PreSolve(b2Contact& contact);
    void EndContact(b2Contact& contact) { m_passing.erase(&contact); }

private:
    // Whether the platform fixture lets the contact pass; the normal points from A to B.
    static bool Passes(const b2Fixture& platform, const b2Fixture& other, b2Vec2 normal);

    int m_live = 0;  // enabled platform effectors
    std::unordered_set<const b2Contact*> m_passing;
};

}  // namespace bopli
