// A laser beam at its longest: 11 rays between two parallel mirrors, through the game's
// ObjectLaserProjecter (the physics wrapper's ray casts, tags, the line), and the same 11 ray
// casts in plain Box2D.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>

#include "BenchFigures.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/level/PrefabRegistry.h"
#include "game/objects/ObjectLaserProjecter.h"
#include "game/objects/ObjectMirror.h"

namespace bopli {
namespace {

// The mirrors are centred at 3 and -3. In the plain Box2D world the facing sides therefore lie at
// 2.92 and -2.92.
constexpr float kMirrorY = 3;
constexpr float kMirrorHalfThickness = 0.08f;

// Builds one prefab by class name and places it before EndBuild closes the build. It returns the
// prefab's main component as a plain Component, so a caller that casts it must ask for the
// matching class.
Component* Build(Scene& scene, const char* className, Vector2 position) {
    scene.BeginBuild();
    TiledPose pose;
    pose.position = position;
    const PrefabContext context{scene,     nullptr,   PrefabRegistry::Global(),
                                className, className, TiledShape::Rectangle,
                                pose,      nullptr,   className};
    const PrefabBuild built = PrefabRegistry::Global().Build(context);
    PlaceAt(*built.root, pose);
    scene.EndBuild();
    return built.main;
}

void BM_GameBeam(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.activeScene();
    for (float y : {kMirrorY, -kMirrorY})
        Build(scene, "ObjectMirror", {0, y});
    auto* laser = static_cast<ObjectLaserProjecter*>(Build(scene, "ObjectLaserProjecter", {}));
    // One frame runs before timing starts, so the engine has already processed the new objects.
    engine.RunFrames(1);
    std::size_t points = 0;
    for (auto _ : state)
        points = laser->CalculateLaserLine({0, 0}, {0, 1}).size();
    // A line of n points has n - 1 segments: 12 points make the 11 rays of the full beam. A lower
    // count shows that the beam missed a mirror.
    state.counters["segments"] = static_cast<double>(points - 1);
}
BENCHMARK(BM_GameBeam)->Repetitions(7)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

// The closest hit of a ray, as the wrapper keeps it.
struct Closest : b2RayCastCallback {
    b2Vec2 point{};
    b2Vec2 normal{};
    bool hit = false;
    // Box2D reports fixtures in no particular order. Returning the fraction shortens the ray to
    // this hit, so later reports can only be nearer: after a hit at 0.6, one at 0.3 may still
    // replace it, but one at 0.8 may not. The last hit stored is the closest.
    float ReportFixture(b2Fixture*, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        point = p;
        normal = n;
        hit = true;
        return fraction;
    }
};

void BM_RawRays(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    for (float y : {kMirrorY, -kMirrorY}) {
        b2BodyDef def;
        def.position.Set(0, y);
        b2PolygonShape bar;
        // SetAsBox takes half extents, so each bar is 1.6 wide and 0.16 thick.
        bar.SetAsBox(0.8f, kMirrorHalfThickness);
        world.CreateBody(&def)->CreateFixture(&bar, 0);
    }
    for (auto _ : state) {
        b2Vec2 start(0, 0), direction(0, 1);
        // Parallel mirrors would reflect the ray forever; the cast limit ends the loop.
        for (int i = 0; i < ObjectLaserProjecter::kMaxCasts; ++i) {
            Closest closest;
            // Each ray starts 0.1 along its direction, clear of the surface it has just left. From
            // a hit at y = 2.92 heading down, the next ray starts at 2.82.
            const b2Vec2 from = start + 0.1f * direction;
            world.RayCast(&closest, from, from + ObjectLaserProjecter::MAX_DISTANCE * direction);
            if (!closest.hit)
                break;
            // Mirrors the direction about the surface normal. Going up, (0, 1), against the normal
            // (0, -1), the dot product is -1 and the result is (0, -1), straight down.
            direction = direction - 2 * b2Dot(direction, closest.normal) * closest.normal;
            start = closest.point;
        }
        benchmark::DoNotOptimize(start);
    }
}
BENCHMARK(BM_RawRays)->Repetitions(7)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bopli

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::map<std::string, double> medians = bopli::RunForMedians();
    const double game = medians["BM_GameBeam"];
    const double raw = medians["BM_RawRays"];
    // A benchmark missing from the results reads as 0 and ends the program before the ratio is
    // computed.
    if (game <= 0 || raw <= 0)
        return 1;
    std::printf("FIGURE laser_beam_us %.2f us\n", game);
    std::printf("FIGURE raw_rays_us %.2f us\n", raw);
    std::printf("FIGURE beam_over_raw %.2f x\n", game / raw);
    return 0;
}
