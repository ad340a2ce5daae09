#pragma once

#include <cstdint>

namespace bopli::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// The value of a periodic wave at `phase` (in cycles; only the fraction counts), in -1..1.
// Noise is not periodic: see NoiseSource.
float WaveAt(Wave wave, double phase);

// White noise in -1..1 from a fixed seed, the same sequence on every run.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : m_state(seed == 0 ? 1 : seed) {}
    float Next();
    // Uniform in 0..1.
    float Uniform() { return 0.5f * (Next() + 1); }

private:
    std::uint32_t m_state;
};

// Equal temperament, A4 = MIDI note 69 = 440 Hz.
float NoteFrequency(float midiNote);

}  // namespace bopli::synth
