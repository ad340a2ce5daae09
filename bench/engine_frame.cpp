// One engine frame of a crowded scene: 5,000 objects with one updating component each,
// 2,000 running tweens and 2,000 routines waiting on time.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace bopli;

// The angle grows by 90 per second of game time, so every frame changes every object's transform.
struct Spinner : Component {
    float angle = 0;
    void Update() override {
        angle += 90 * Time::deltaTime();
        transform().SetLocalRotation(angle);
    }
};

// A wait of 3,600 s of game time spans 216,000 frames at 1/60 s, so the routines mostly stay
// suspended and the frame pays for checking them, not for resuming them.
struct Waiter : Component {
    int wakes = 0;
    Routine Wait() {
        for (;;) {
            co_await WaitForSeconds{3600};
            ++wakes;
        }
    }
};

double g_frameUs = 0;

void BM_EngineFrame(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.activeScene();
    for (int i = 0; i < 5000; ++i) {
        GameObject& object = scene.CreateObject("object");
        object.transform().SetLocalPosition({i * 0.01f, 0});
        object.AddComponent<Spinner>();
        if (i < 2000) {
            // The endless back-and-forth keeps all 2,000 tweens running however many frames the
            // library chooses to time; a single 2 s move would end partway.
            Tweens::Move(object.transform(), {i * 0.01f, 5}, 2).SetLoops(-1, LoopType::Yoyo);
            object.AddComponent<Waiter>().StartRoutine(object.GetComponent<Waiter>()->Wait());
        }
    }
    engine.RunFrames(2);  // starts and first tween steps
    for (auto _ : state)
        engine.Frame(Time::kFixedDeltaTime);
}
// The unit matters beyond the console: GetAdjustedRealTime returns the time in it, and main
// divides by 1000 to turn microseconds into milliseconds.
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_Tabular) {}  // no colour codes before the figure

    // Prints as usual, then keeps the time per frame. If several runs are reported, the last one
    // stays in g_frameUs.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            g_frameUs = run.GetAdjustedRealTime();
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("FIGURE engine_frame_ms %.3f ms\n", g_frameUs / 1000.0);
    return 0;
}
