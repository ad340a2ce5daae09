/*
 * Supplies the raw material for tones: periodic waves read by phase, repeatable noise, and the
 * step from note number to frequency.
 */
#include "tools/synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace bopli::synth {

float WaveAt(Wave wave, double phase) {
    // The whole cycles are removed in double, so a large phase keeps its precision when narrowed
    // to float.
    const float p = static_cast<float>(phase - std::floor(phase));
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi_v<float> * p);
        case Wave::Triangle:
            return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Square:
            return p < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2 * p - 1;
        case Wave::Noise:
            break;
    }
    return 0;
}

// A zero state would stay zero for ever, which is why the constructor replaces seed 0 with 1.
float NoiseSource::Next() {
    // xorshift32
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
}

float NoteFrequency(float midiNote) {
    return 440.0f * std::exp2((midiNote - 69) / 12);
}

}  // namespace bopli::synth
