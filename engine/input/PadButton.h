#pragma once

#include <bitset>
#include <cstddef>

namespace bopli {

// Gamepad controls the game reads, by position: the d-pad and the left stick both give the
// four directions; South is the bottom face button (A on most pads), East the right one.
enum class PadButton { Left, Right, Up, Down, South, East, Start, Count };

inline constexpr std::size_t kPadButtonCount = static_cast<std::size_t>(PadButton::Count);

using PadButtonSet = std::bitset<kPadButtonCount>;

inline constexpr std::size_t PadIndex(PadButton button) {
    return static_cast<std::size_t>(button);
}

}  // namespace bopli
