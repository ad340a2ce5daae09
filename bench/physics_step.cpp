// One physics step of a level-sized world, through PhysicsWorld (transform sync, forces,
// step, write-back, contact callbacks) and the same world in plain Box2D.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BenchFigures.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposition.h"
#include "engine/physics/Rigidbody2D.h"

namespace bopli {
namespace {

// Both benchmarks use this as their fixed iteration count, and the callback average divides by it.
constexpr int kSteps = 600;  // 10 s: falling, rolling, settling
// These two constants are applied in RawWorld alone. WrapperWorld leaves friction and angular drag
// at its components' defaults, so the two must agree for the comparison to hold.
constexpr float kFriction = 0.4f;
constexpr float kAngularDrag = 0.05f;

// A hilly slope falling to the right.
float Ground(float x) {
    // The gradient ranges from -0.33 to 0.09, because the sine adds up to 0.21 either way to
    // -0.12. The ground therefore falls overall but has short rises where bodies can slow down or
    // settle.
    return -0.12f * x + 0.6f * std::sin(x * 0.35f);
}

struct Shape {
    enum Kind { Box, Polygon, Edge } kind;
    Vector2 position;
    Vector2 size;                 // boxes
    std::vector<Vector2> points;  // polygons and edges, relative to position
};

struct Mover {
    bool circle;
    Vector2 position;
    float size;  // radius or side
};

struct Level {
    std::vector<Shape> statics;
    std::vector<Shape> triggers;
    std::vector<Mover> movers;
};

// 300 static shapes, 50 trigger zones (half of them on the slope), 50 bodies.
Level MakeLevel() {
    Level level;
    // Each chunk is 2 wide, and together they cover x from 0 to 200. The two bottom corners come
    // first, then the five top points from right to left, which makes the outline
    // counter-clockwise. Neighbours evaluate Ground at the same x where they meet, so the surface
    // has no gaps.
    for (int i = 0; i < 100; ++i) {  // ground chunks, every third with a dip (concave)
        float x0 = 2.0f * i;
        Vector2 at{x0 + 1, Ground(x0 + 1)};
        std::vector<Vector2> pts{{x0, Ground(x0) - 3}, {x0 + 2, Ground(x0 + 2) - 3}};
        for (float t : {2.0f, 1.5f, 1.0f, 0.5f, 0.0f})
            pts.push_back({x0 + t, Ground(x0 + t) - (i % 3 == 0 && t == 1.0f ? 0.15f : 0)});
        // Points are stored relative to the chunk's position, the middle of its top: in the first
        // chunk, x = 0 becomes -1.
        for (Vector2& p : pts)
            p -= at;
        level.statics.push_back({Shape::Polygon, at, {}, pts});
    }
    for (int i = 0; i < 100; ++i) {  // the slope goes on as edges
        float x0 = 200 + 2.0f * i;
        std::vector<Vector2> pts;
        // Local x runs from 0 to 2, while y stays absolute because the shape's position has y = 0.
        for (int k = 0; k <= 4; ++k)
            pts.push_back({0.5f * k, Ground(x0 + 0.5f * k)});
        level.statics.push_back({Shape::Edge, {x0, 0}, {}, pts});
    }
    for (int i = 0; i < 50; ++i) {  // low bumps on the slope, platforms above it
        float x = 8.0f * i + 3;
        // The bump is 0.2 high and centred 0.05 above the ground, so its top stands 0.15 above the
        // slope at its centre.
        level.statics.push_back({Shape::Box, {x, Ground(x) + 0.05f}, {0.6f, 0.2f}, {}});
        level.statics.push_back({Shape::Box, {x + 4, Ground(x + 4) + 7}, {3, 0.4f}, {}});
    }
    for (int i = 0; i < 25; ++i) {
        float x = 16.0f * i + 6;
        // This zone spans 0.25 below to 2.25 above the ground at its centre, so bodies moving
        // along the slope pass through it. Its twin below sits 14 up, higher than any body starts.
        level.triggers.push_back({Shape::Box, {x, Ground(x) + 1}, {3, 2.5f}, {}});
        level.triggers.push_back({Shape::Box, {x + 8, Ground(x + 8) + 14}, {2, 2}, {}});
    }
    for (int i = 0; i < 50; ++i) {
        float x = 6.0f * i + 3;
        // Out of every five bodies, three are circles and two are boxes, making 30 and 20. They
        // start 3 to 7 above the slope, so they land at different times.
        bool circle = i % 5 < 3;
        level.movers.push_back({circle, {x, Ground(x) + 3 + i % 5}, circle ? 0.35f : 0.6f});
    }
    return level;
}

// Built once and then constant, so both worlds are made from identical data in every repetition.
const Level& TheLevel() {
    static const Level level = MakeLevel();
    return level;
}

// The trivial receiver of every callback.
struct Counter : Component {
    // Counting is nearly free, so the measured cost of a callback is that of delivering it.
    long events = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++events; }
    void OnTriggerStay2D(Collider2D&) override { ++events; }
    void OnTriggerExit2D(Collider2D&) override { ++events; }
    void OnCollisionEnter2D(const Collision2D&) override { ++events; }
    void OnCollisionStay2D(const Collision2D&) override { ++events; }
    void OnCollisionExit2D(const Collision2D&) override { ++events; }
};

struct WrapperWorld {
    Engine engine;
    // This refers to a system inside `engine`, so `engine` has to stay declared above it: members
    // are initialised in declaration order.
    PhysicsWorld& world = engine.System<PhysicsWorld>();
    std::vector<Counter*> counters;

    WrapperWorld() {
        Scene& scene = engine.activeScene();
        GameObject& root = scene.CreateObject("level");
        for (const Shape& s : TheLevel().statics) {
            // Static shapes and zones are children of one root object, while the movers further
            // down have no parent.
            GameObject& o = scene.CreateObject("ground", &root);
            o.transform().SetPosition(s.position);
            if (s.kind == Shape::Box)
                o.AddComponent<BoxCollider2D>().SetSize(s.size);
            else if (s.kind == Shape::Polygon)
                o.AddComponent<PolygonCollider2D>().SetPoints(s.points);
            else
                o.AddComponent<EdgeCollider2D>().SetPoints(s.points);
        }
        for (const Shape& s : TheLevel().triggers) {
            GameObject& o = scene.CreateObject("zone", &root);
            o.transform().SetPosition(s.position);
            auto& box = o.AddComponent<BoxCollider2D>();
            box.SetSize(s.size);
            box.SetIsTrigger(true);
            counters.push_back(&o.AddComponent<Counter>());
        }
        for (const Mover& m : TheLevel().movers) {
            GameObject& o = scene.CreateObject("mover");
            o.transform().SetPosition(m.position);
            // With these sizes a circle gets pi * 0.35 * 0.35, about 0.385, and a box 0.6 * 0.6 =
            // 0.36.
            float mass = 0;  // as Box2D derives it at density 1, so both worlds match
            if (m.circle) {
                o.AddComponent<CircleCollider2D>().SetRadius(m.size);
                mass = b2_pi * m.size * m.size;
            } else {
                o.AddComponent<BoxCollider2D>().SetSize({m.size, m.size});
                mass = m.size * m.size;
            }
            o.AddComponent<Rigidbody2D>().SetMass(mass);
            counters.push_back(&o.AddComponent<Counter>());
        }
    }
    // Steps the physics system directly, so the rest of the engine's frame is left out of the
    // timing.
    void Step() { world.FixedStep(Time::kFixedDeltaTime); }
    long events() const {
        long n = 0;
        for (const Counter* c : counters)
            n += c->events;
        return n;
    }
};

struct RawWorld {
    b2World world{b2Vec2(0, -9.81f)};

    static b2Vec2 V(Vector2 v) { return {v.x, v.y}; }

    b2Body* Body(b2BodyType type, Vector2 at) {
        b2BodyDef def;
        def.type = type;
        def.position = V(at);
        def.angularDamping = type == b2_dynamicBody ? kAngularDrag : 0.0f;
        return world.CreateBody(&def);
    }
    // CreateFixture clones the shape, so callers may pass a local or a temporary. Density 1 makes
    // a body's mass equal to its area, the value WrapperWorld sets by hand.
    static void Add(b2Body* body, const b2Shape& shape, bool sensor = false) {
        b2FixtureDef def;
        def.shape = &shape;
        def.friction = kFriction;
        def.density = sensor ? 0.0f : 1.0f;
        def.isSensor = sensor;
        body->CreateFixture(&def);
    }
    // SetAsBox wants half extents, whereas the level stores full sizes.
    static b2PolygonShape Box(Vector2 size) {
        b2PolygonShape box;
        box.SetAsBox(size.x / 2, size.y / 2);
        return box;
    }

    RawWorld() {
        for (const Shape& s : TheLevel().statics) {
            b2Body* body = Body(b2_staticBody, s.position);
            if (s.kind == Shape::Box) {
                Add(body, Box(s.size));
            } else if (s.kind == Shape::Polygon) {
                // A Box2D polygon must be convex and has a limited number of vertices. The chunks
                // with a dip are concave, so each outline is split and every piece becomes a
                // fixture on the same body.
                for (const auto& piece : DecomposeConvex(s.points, b2_maxPolygonVertices)) {
                    std::vector<b2Vec2> v;
                    for (Vector2 p : piece)
                        v.push_back(V(p));
                    b2PolygonShape polygon;
                    polygon.Set(v.data(), static_cast<int32>(v.size()));
                    Add(body, polygon);
                }
            } else {
                // Right to left, so that Box2D's one-sided chain is solid from above.
                std::vector<b2Vec2> v;
                for (auto it = s.points.rbegin(); it != s.points.rend(); ++it)
                    v.push_back(V(*it));
                b2ChainShape chain;
                // The last two arguments are the neighbours Box2D assumes beyond the ends of the
                // chain. Each continues the end segment in a straight line: from v[0] = (2, 0) and
                // v[1] = (1.5, 0.1) comes (2.5, -0.1). Bodies then cross the joint between two
                // chains without catching on a corner.
                chain.CreateChain(v.data(), static_cast<int32>(v.size()), 2.0f * v[0] - v[1],
                                  2.0f * v.back() - v[v.size() - 2]);
                Add(body, chain);
            }
        }
        // Zones are sensors: they report overlaps but push nothing away.
        for (const Shape& s : TheLevel().triggers)
            Add(Body(b2_staticBody, s.position), Box(s.size), true);
        for (const Mover& m : TheLevel().movers) {
            b2Body* body = Body(b2_dynamicBody, m.position);
            if (m.circle) {
                b2CircleShape circle;
                circle.m_radius = m.size;
                Add(body, circle);
            } else {
                Add(body, Box({m.size, m.size}));
            }
        }
    }
    // The arguments after the time step are 8 velocity iterations and 3 position iterations.
    void Step() { world.Step(Time::kFixedDeltaTime, 8, 3); }
};

void BM_WrapperStep(benchmark::State& state) {
    // Each repetition builds a new world outside the timed loop and plays the same steps from the
    // start. The fixed iteration count matters: a free one would mix in a varying share of steps
    // in which the bodies have already settled.
    WrapperWorld w;
    for (auto _ : state)
        w.Step();
    // For example, 1,200 callbacks over the 600 steps give 2 per step.
    state.counters["callbacks_per_step"] = static_cast<double>(w.events()) / kSteps;
    state.counters["contacts"] = w.world.box2d().GetContactCount();
}
BENCHMARK(BM_WrapperStep)
    ->Iterations(kSteps)
    ->Repetitions(7)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMicrosecond);

void BM_RawStep(benchmark::State& state) {
    RawWorld w;
    for (auto _ : state)
        w.Step();
    // The contact count after the last step can be compared with the wrapper's; a large gap would
    // mean that the two worlds are not doing the same work.
    state.counters["contacts"] = w.world.GetContactCount();
}
BENCHMARK(BM_RawStep)
    ->Iterations(kSteps)
    ->Repetitions(7)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bopli

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::map<std::string, double> medians = bopli::RunForMedians();
    const double wrapper = medians["BM_WrapperStep"];
    const double raw = medians["BM_RawStep"];
    // A filtered-out benchmark reads as 0 from the map, so the program ends before dividing by it.
    if (wrapper <= 0 || raw <= 0)
        return 1;
    std::printf("FIGURE wrapper_step_us %.1f us\n", wrapper);
    std::printf("FIGURE raw_step_us %.1f us\n", raw);
    // The cost of the wrapper as a factor: 30 us against 20 us prints 1.50.
    std::printf("FIGURE wrapper_over_raw %.2f x\n", wrapper / raw);
    return 0;
}
