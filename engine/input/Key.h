#pragma once

#include <bitset>
#include <cstddef>

namespace bopli {

// Keyboard keys the game reads. Backends translate their key codes into these.
enum class Key { Left, Right, Up, Down, Space, Escape, Enter, F11, A, D, W, S, P, R, Count };

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// A set of keys, indexed by Key.
using KeySet = std::bitset<kKeyCount>;

inline constexpr std::size_t KeyIndex(Key key) {
    return static_cast<std::size_t>(key);
}

}  // namespace bopli
