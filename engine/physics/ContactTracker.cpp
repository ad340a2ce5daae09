/*
 * Counts touching contacts per collider pair and turns the first and the last into Enter and Exit
 * events. m_index maps a pair, ordered by address, to its slot in m_pairs, and both must change
 * together. Events collect in m_queue until Deliver hands each one to both sides, filling the
 * shared m_collision for solid pairs. BeginStep has to run before a step's contacts and QueueStays
 * after them, as the step number tells new pairs from old.
 */
#include "engine/physics/ContactTracker.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

namespace bopli {

namespace {
Vector2 VelocityOf(const Collider2D& collider) {
    const b2Body* body = collider.body();
    return body ? ToVector2(body->GetLinearVelocity()) : Vector2{};
}
}  // namespace

std::size_t ContactTracker::KeyHash::operator()(const Key& key) const {
    std::size_t a = std::hash<const void*>{}(key.first);
    std::size_t b = std::hash<const void*>{}(key.second);
    return a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(*contact->GetFixtureA());
    Collider2D* b = ColliderOf(*contact->GetFixtureB());
    // Box2D may report the pair either way round; sorting by address gives one key for both.
    if (b < a)
        std::swap(a, b);
    // The index stored is the slot that the push_back below fills, so m_pairs must not change in
    // between.
    auto [it, added] = m_index.try_emplace(Key{a, b}, m_pairs.size());
    if (!added) {
        // A second piece touching raises the count from 1 to 2 and queues nothing.
        ++m_pairs[it->second].touching;
        return;
    }
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    m_pairs.push_back({a, b, 1, trigger, m_step});
    m_queue.push_back({Phase::Enter, trigger, a, b, VelocityOf(*b) - VelocityOf(*a)});
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(*contact->GetFixtureA());
    Collider2D* b = ColliderOf(*contact->GetFixtureB());
    if (b < a)
        std::swap(a, b);
    auto it = m_index.find(Key{a, b});
    // Only the drop from 1 to 0 is an exit; from 2 to 1 another piece still touches.
    if (it == m_index.end() || --m_pairs[it->second].touching > 0)
        return;
    std::size_t index = it->second;
    m_queue.push_back({Phase::Exit, m_pairs[index].trigger, a, b, VelocityOf(*b) - VelocityOf(*a)});
    m_index.erase(it);
    // Removes by moving the last pair into the gap: with three pairs, removing slot 0 moves slot 2
    // there, and that pair's index entry must change from 2 to 0.
    if (index + 1 != m_pairs.size()) {
        m_pairs[index] = m_pairs.back();
        m_index[Key{m_pairs[index].a, m_pairs[index].b}] = index;
    }
    m_pairs.pop_back();
}

void ContactTracker::QueueStays() {
    for (const Pair& pair : m_pairs) {
        // A pair that entered in step 7 gets its first stay after step 8.
        if (pair.enteredStep != m_step)
            m_queue.push_back({Phase::Stay, pair.trigger, pair.a, pair.b,
                               VelocityOf(*pair.b) - VelocityOf(*pair.a)});
    }
}

void ContactTracker::Deliver() {
    if (m_delivering)
        return;
    m_delivering = true;
    // The size is read again on each turn, so events queued by handlers go out in this same pass,
    // before the queue is cleared.
    for (std::size_t i = 0; i < m_queue.size(); ++i) {
        Event event = m_queue[i];  // handlers may grow the queue
        m_collision.contacts.clear();
        if (!event.trigger && event.phase != Phase::Exit)
            FillContacts(*event.a, *event.b, m_collision.contacts);
        DeliverSide(event, *event.a, *event.b, event.velocity);
        for (ContactPoint2D& point : m_collision.contacts)
            point.normal = -point.normal;  // the same points, seen from b
        // If a moves at 2 and b at 5 along x, a is told 3 and b is told -3.
        DeliverSide(event, *event.b, *event.a, -event.velocity);
    }
    m_queue.clear();
    m_delivering = false;
}

template <typename Call>
void ContactTracker::ForEachReceiver(Collider2D& self, Call call) {
    auto deliver = [&](GameObject& object) {
        if (object.isDestroyed())
            return;
        const auto& components = object.components();
        // Components added by a handler join from the next event on.
        for (std::size_t i = 0, n = components.size(); i < n; ++i) {
            Component& component = *components[i];
            if (!component.isDestroyed())
                call(component);
        }
    };
    GameObject& own = self.gameObject();
    Rigidbody2D* rb = self.attachedRigidbody();
    // Null when the rigidbody sits on the collider's own object, which would otherwise be called
    // twice.
    GameObject* bodyObject = rb && &rb->gameObject() != &own ? &rb->gameObject() : nullptr;
    deliver(own);
    if (bodyObject)
        deliver(*bodyObject);
}

void ContactTracker::DeliverSide(const Event& event, Collider2D& self, Collider2D& other,
                                 Vector2 velocity) {
    if (event.trigger) {
        ForEachReceiver(self, [&](Component& c) {
            switch (event.phase) {
                case Phase::Enter:
                    c.OnTriggerEnter2D(other);
                    break;
                case Phase::Stay:
                    c.OnTriggerStay2D(other);
                    break;
                case Phase::Exit:
                    c.OnTriggerExit2D(other);
                    break;
            }
        });
        return;
    }
    // The same object serves each handler call, so a handler must copy what it wants to keep.
    Collision2D& collision = m_collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.ownCollider = &self;
    collision.relativeVelocity = velocity;
    ForEachReceiver(self, [&](Component& c) {
        switch (event.phase) {
            case Phase::Enter:
                c.OnCollisionEnter2D(collision);
                break;
            case Phase::Stay:
                c.OnCollisionStay2D(collision);
                break;
            case Phase::Exit:
                c.OnCollisionExit2D(collision);
                break;
        }
    });
}

// Collects the points as the contacts stand at delivery, not when the event was queued: if the
// pair has parted since, an Enter arrives with no points. The body's list also holds contacts of
// its other colliders, hence the match on both sides.
void ContactTracker::FillContacts(const Collider2D& self, const Collider2D& other,
                                  std::vector<ContactPoint2D>& out) {
    b2Body* body = self.body();
    if (!body)
        return;
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching())
            continue;
        const Collider2D* a = ColliderOf(*contact->GetFixtureA());
        const Collider2D* b = ColliderOf(*contact->GetFixtureB());
        if (!((a == &self && b == &other) || (a == &other && b == &self)))
            continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to B; ours from the other side to us.
        Vector2 normal = ToVector2(manifold.normal) * (a == &self ? -1.0f : 1.0f);
        for (int32 i = 0; i < contact->GetManifold()->pointCount; ++i)
            out.push_back({ToVector2(manifold.points[i]), normal, manifold.separations[i]});
    }
}

}  // namespace bopli
