// Cost of one tween update with 2,000 running tweens of the kinds the game uses.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace bopli;

constexpr int kTweens = 2000;
// A fixed step in seconds, so the tweens advance equally however fast the machine is.
constexpr float kFrame = 1.0f / 60.0f;

// Objects under moving parents, each with a looping tween: world and local moves, rotations,
// scales, paths, jumps, value tweens and small sequences.
struct Scene2000 {
    // Must stay above tweens, which is initialized from it.
    Engine engine;
    TweenManager& tweens = engine.System<TweenManager>();
    // Collects the value tweens' output, so their callbacks have a visible effect.
    float sink = 0;

    Scene2000() {
        Scene& scene = engine.activeScene();
        GameObject* parent = nullptr;
        for (int i = 0; i < kTweens; ++i) {
            // A new parent for every 20 objects: 100 parents in all.
            if (i % 20 == 0)
                parent = &scene.CreateObject("parent");
            Transform& t = scene.CreateObject("o", parent).transform();
            // Seven durations from 1.0 to 2.5 seconds, so the tweens don't all turn round in the
            // same update. As 7 and 8 share no factor, each kind below meets each duration.
            const float d = 1.0f + (i % 7) * 0.25f;
            Tween tween;
            // Eight kinds in turn, 250 tweens of each.
            switch (i % 8) {
                case 0:
                    tween = Tweens::Move(t, {5, 3, 0}, d);
                    break;
                case 1:
                    tween = Tweens::LocalMoveY(t, 2, d).SetEase(Ease::OutQuad);
                    break;
                case 2:
                    tween = Tweens::LocalRotate(t, 360, d, RotateMode::Full).SetEase(Ease::Linear);
                    break;
                case 3:
                    tween = Tweens::Scale(t, 1.5f, d).SetEase(Ease::OutBack);
                    break;
                case 4:
                    tween = Tweens::Path(t, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, d);
                    break;
                case 5:
                    tween = Tweens::Jump(t, {2, 0, 0}, 1, 2, d);
                    break;
                case 6:
                    // The callback holds this, so a Scene2000 must not be copied or moved while
                    // its tweens run.
                    tween = Tweens::To(0.0f, 1.0f, d, [this](float v) { sink += v; });
                    break;
                default: {
                    // Out to 1, a pause, and back to 0. It lasts d + 0.1 seconds: with d = 1, 0.5
                    // + 0.1 + 0.5 = 1.1.
                    Sequence s = Tweens::NewSequence();
                    s.Append(Tweens::LocalMoveX(t, 1, d / 2));
                    s.AppendInterval(0.1f);
                    s.Append(Tweens::LocalMoveX(t, 0, d / 2));
                    tween = s;
                }
            }
            // Endless loops keep the load constant: no tween finishes during a measurement. For
            // the last kind this loops the sequence as a whole.
            tween.SetLoops(-1, LoopType::Yoyo);
        }
        // 60 steps are one second of tween time.
        for (int i = 0; i < 60; ++i)  // everything started and in motion
            tweens.Update(kFrame);
    }
};

void BM_TweenUpdate2000(benchmark::State& state) {
    // Built outside the loop, so creating the objects isn't timed.
    Scene2000 scene;
    for (auto _ : state) {
        scene.tweens.Update(kFrame);
        benchmark::DoNotOptimize(scene.sink);
    }
    state.counters["tweens"] = static_cast<double>(scene.tweens.ActiveCount());
}
// No fixed iteration count: the library picks one, unlike MeanUpdateMilliseconds, which has its
// own loop.
BENCHMARK(BM_TweenUpdate2000)->Unit(benchmark::kMicrosecond);

// Yields the printed figure from a fresh scene, as a mean. The clock is read just twice around
// 2,000 updates, so its own cost hardly counts: 500 ms in total would give 0.25 ms per update.
double MeanUpdateMilliseconds() {
    Scene2000 scene;
    constexpr int kFrames = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i)
        scene.tweens.Update(kFrame);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / kFrames;
}

}  // namespace

int main(int argc, char** argv) {
    // Set before any engine exists, so log lines don't mix with the results.
    bopli::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Measured here, so it is printed even when a filter skips the benchmark above.
    std::printf("FIGURE tween_update_2000_ms %.4f ms\n", MeanUpdateMilliseconds());
    return 0;
}
