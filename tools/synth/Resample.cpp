#include "tools/synth/Resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bopli::synth {

namespace {

// Taps on each side of the filter's centre, per unit of the factor.
constexpr int kHalfTapsPerFactor = 24;
// The pass band ends this far below the new half rate, where the window's roll-off starts.
constexpr double kCutoffShare = 0.9;

// The low pass of the decimation, its taps summing to one.
std::vector<double> Kernel(int factor) {
    const int half = kHalfTapsPerFactor * factor;
    const double cutoff = kCutoffShare * 0.5 / factor;  // in cycles per input sample
    std::vector<double> taps(2 * half + 1);
    double sum = 0;
    for (int i = -half; i <= half; ++i) {
        const double x = 2 * cutoff * i;
        const double sinc = i == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        const double phase = 2 * std::numbers::pi * (i + half) / (2 * half);
        const double blackman = 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2 * phase);
        taps[i + half] = sinc * blackman;
        sum += taps[i + half];
    }
    for (double& tap : taps)
        tap /= sum;
    return taps;
}

}  // namespace

Samples Decimate(const Samples& samples, int factor, Edges edges) {
    if (factor <= 1 || samples.empty())
        return samples;
    const std::vector<double> taps = Kernel(factor);
    const auto half = static_cast<long>(taps.size() / 2);
    const auto size = static_cast<long>(samples.size());
    const long count = edges == Edges::Loop ? std::lround(static_cast<double>(size) / factor)
                                            : (size + factor - 1) / factor;
    Samples out(static_cast<std::size_t>(count));
    for (long n = 0; n < count; ++n) {
        const long centre = n * factor;
        double sum = 0;
        if (edges == Edges::Loop) {
            // The taps in order, the sample index stepping round the loop.
            long at = ((centre - half) % size + size) % size;
            for (long k = -half; k <= half; ++k) {
                sum += taps[k + half] * samples[at];
                at = at + 1 == size ? 0 : at + 1;
            }
        } else {
            // Only the taps over samples; those past either end count for nothing.
            for (long k = std::max(-half, -centre); k <= std::min(half, size - 1 - centre); ++k)
                sum += taps[k + half] * samples[centre + k];
        }
        out[n] = static_cast<float>(sum);
    }
    return out;
}

}  // namespace bopli::synth
