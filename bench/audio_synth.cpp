// Synthesizing every clip of the game, as bopli-synth does at build time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "tools/synth/ClipTable.h"
#include "tools/synth/ClipWriter.h"

namespace {

// Holds one wall-clock time in milliseconds for each pass over the clip table. main sorts it in
// place, so the order of the passes is lost there.
std::vector<double> g_samplesMs;
double g_audioSeconds = 0;

void BM_RenderAllClips(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::size_t samples = 0;
        for (const auto& clip : bopli::synth::AllClips()) {
            const auto pcm = bopli::synth::ToPcm16(bopli::synth::RenderClip(clip));
            samples += pcm.size();
            // The loop needs nothing but the size of the samples, so this stops the compiler from
            // discarding the rendering as unused work.
            benchmark::DoNotOptimize(pcm.data());
        }
        const auto end = std::chrono::steady_clock::now();
        g_samplesMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        // Each pass overwrites this with the same kind of total instead of adding to it. The cast
        // comes first so the division keeps its fraction.
        g_audioSeconds = static_cast<double>(samples) / bopli::synth::kSampleRate;
    }
}
BENCHMARK(BM_RenderAllClips)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A command-line filter that matches no benchmark leaves the vector empty, and indexing it
    // would then be invalid. With five passes, 5 / 2 picks index 2, the middle time.
    if (!g_samplesMs.empty()) {
        std::sort(g_samplesMs.begin(), g_samplesMs.end());
        std::printf("FIGURE synth_audio_seconds %.1f s\n", g_audioSeconds);
        std::printf("FIGURE synth_all_clips_median_ms %.1f ms\n",
                    g_samplesMs[g_samplesMs.size() / 2]);
    }
    return 0;
}
