#pragma once

#include <cstdint>

namespace bopli {

// A set of physics layers (0..31), one bit per layer.
struct LayerMask {
    uint32_t bits = 0;

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0;
    }
    static constexpr LayerMask Of(int layer) { return {uint32_t{1} << layer}; }
    constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace bopli
