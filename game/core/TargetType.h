#pragma once

#include <cstdint>

namespace bopli {

// What a level asks the player to collect.
enum class TargetType : int32_t { Star = 0, Ball = 1 };

}  // namespace bopli
