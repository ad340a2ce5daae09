#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/Collision2D.h"

namespace bopli {

class Collider2D;
class Component;
class GameObject;

// Turns Box2D's begin/end of contacts into enter, stay and exit events per pair of
// colliders and hands them to the components of each collider's object and of its
// rigidbody's object. A pair is touching while any of its contacts touches (polygons
// split into pieces and edge colliders make several). Events are only queued from Box2D's callbacks
// and delivered later, outside Box2D, so handlers may change the world freely.
class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void BeginStep() { ++m_step; }
    // After a step: a stay for every pair that was touching before it and still is.
    void QueueStays();
    // Delivers the queue, including events that handlers cause meanwhile. Nested calls
    // return at once; the outer one carries on.
    void Deliver();

private:
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        int touching;
        bool trigger;
        uint64_t enteredStep;
    };
    struct Event {
        Phase phase;
        bool trigger;
        Collider2D* a;
        Collider2D* b;
        Vector2 velocity;  // of b relative to a
    };
    using Key = std::pair<const Collider2D*, const Collider2D*>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    // For collisions m_collision.contacts holds the points, with normals towards self.
    void DeliverSide(const Event& event, Collider2D& self, Collider2D& other, Vector2 velocity);
    template <typename Call>
    static void ForEachReceiver(Collider2D& self, Call call);
    static void FillContacts(const Collider2D& self, const Collider2D& other,
                             std::vector<ContactPoint2D>& out);

    std::vector<Pair> m_pairs;
    std::unordered_map<Key, std::size_t, KeyHash> m_index;
    std::vector<Event> m_queue;
    Collision2D m_collision;  // reused for every handler call
    uint64_t m_step = 0;
    bool m_delivering = false;
};

}  // namespace bopli
