#pragma once

#include <cstdint>
#include <random>

namespace bopli {

// Seedable random source. Integer draws are uniform with inclusive bounds.
class Random {
public:
    explicit Random(uint64_t seed = 1) : m_engine(seed) {}

    void Seed(uint64_t seed) { m_engine.seed(seed); }
    int Range(int minInclusive, int maxInclusive);
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

    // The process-wide source, seeded by the engine.
    static Random& Shared();

private:
    std::mt19937_64 m_engine;
};

}  // namespace bopli
